/*
 * Runs the options screen inside a whole game world and compares three views of each setting: the
 * live value, the marks or sliders on the screen, and the stored preference. The temporary folder
 * lasts for the whole test while Start() destroys and rebuilds the world over it, so a second
 * Start() acts as a restart that reads what the first run stored. The helpers look things up in
 * the current world, so Start() has to come before them. Marks are gathered into one string, which
 * lets a single comparison catch a missing mark as well as a surplus one.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Text.h"
#include "progress/options/OptionsValues.h"
#include "progress/save/GameData.h"
#include "screens/menus/OptionsScreen.h"
#include "support/GamePlayUiRecorder.h"
#include "support/WalletWorld.h"
#include "systems/camera/CameraController.h"
#include "ui/audio/AudioManager.h"
#include "ui/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Interface {
namespace {

using Progress::GameData;

constexpr const char* kScreen = "OptionsScreen/";

// The game on the shipped content with its own audio manager over the recording output; the
// options screen comes from its template, as the running game makes it.
struct OptionsTest : ::testing::Test {
  // Declared before the world because members are destroyed in reverse order: the world goes while
  // its data folder still exists.
  TempFolder data;
  std::unique_ptr<WalletWorld> w;
  // Belongs to the current world. Start() replaces it, so a copy taken before a restart must not
  // be used afterwards.
  OptionsScreen* options = nullptr;

  // Starts (or starts again) the game; `stored` writes preference keys before the first frame.
  void Start(const std::function<void()>& stored = {}) {
    // Without this, make_unique would build the new world while the old one was still alive, since
    // the assignment frees the old one last. Two games would then share one data folder.
    w.reset();
    WalletWorld::Setup setup;
    setup.gameAudio = true;
    // An empty std::function throws when it is called, so the hook is set only when there is
    // something to store. The lambda takes its own copy because `stored` is only a reference to
    // the caller's argument.
    if (stored) setup.beforeStart = [stored](Engine::World&) { stored(); };
    w = std::make_unique<WalletWorld>(data.Path(), "Racer", setup);
    options = OptionsScreen::Instance();
    ASSERT_NE(options, nullptr);
  }

  OptionsValues& Values() { return options->Values(); }
  Engine::GraphicsSettings& Graphics() { return Engine::GraphicsSettings::Of(w->world); }
  Engine::Audio& Sound() { return Engine::Audio::Of(w->world); }
  float Mixer(const char* group) {
    float db = 0;
    // The level starts at 0, so an unknown group yields 0 together with a failure that names the
    // group.
    EXPECT_TRUE(Sound().Mixer().GetFloat(group, db)) << group;
    return db;
  }
  // Marks, panels and sub-windows are shown by their own active flag (the closed screen's window
  // is inactive).
  bool Shown(const std::string& path) { return w->ui.Find(kScreen + path).ActiveSelf(); }
  // Asks for the key itself, because a getter that falls back to a default cannot show whether
  // anything was stored.
  bool Stored(const char* key) { return w->world.Service<Engine::StorageService>().Preferences().HasKey(key); }
  // Which of the named check marks (children "Check") are shown, joined by spaces.
  std::string Marks(const std::string& row, std::initializer_list<const char*> names) {
    // Names come out in the order given, each followed by a space: one shown mark gives "High ",
    // none gives an empty string.
    std::string shown;
    for (const char* name : names)
      if (Shown(row + name + "/Check")) shown += std::string(name) + " ";
    return shown;
  }
  std::string QualityMarks() { return Marks("Window/Quality/", {"UltraLow", "Low", "Medium", "High", "UltraHigh"}); }
  // Lists the open panels first and then the marked layouts. Character has a panel but no mark, so
  // "CharacterPanel Wheel " means its page is open while Wheel remains the chosen layout.
  std::string LayoutShown() {
    std::string shown;
    for (const char* name : {"Character", "Buttons", "Tilt", "Wheel", "Joystick"})
      if (Shown(std::string("Controls/") + name + "Panel")) shown += std::string(name) + "Panel ";
    return shown + Marks("Controls/", {"Buttons", "Tilt", "Wheel", "Joystick"});
  }
};

TEST_F(OptionsTest, AFreshInstallAppliesTheDefaultsAndStoresThem) {
  Start();
  EXPECT_TRUE(Values().navigationAssistant);
  EXPECT_EQ(Values().measurement, 0);
  EXPECT_FLOAT_EQ(Values().sensitivity, 0.7f);
  EXPECT_EQ(Values().controlsMode, 0);
  EXPECT_EQ(Values().fpsSettings, 0);
  EXPECT_FLOAT_EQ(Values().drawDistance, 800);
  EXPECT_FALSE(Values().fpsCheckUp);
  // Level 3 is High. Its row also supplies the scale of 1.0 and the draw distance of 800 checked
  // nearby.
  EXPECT_EQ(Graphics().QualityLevel(), 3);
  EXPECT_FLOAT_EQ(Graphics().RenderScale(), 1.0f);
  EXPECT_EQ(Graphics().TargetFrameRate(), 30);
  EXPECT_FALSE(Sound().Paused());
  EXPECT_FALSE(w->gameAudio->musicAudioSource->mute);
  EXPECT_FLOAT_EQ(Mixer("Character"), -15);
  EXPECT_FLOAT_EQ(Mixer("Interface"), -15);
  EXPECT_FLOAT_EQ(Mixer("Music"), -25);

  EXPECT_EQ(QualityMarks(), "High ");
  EXPECT_EQ(Marks("Window/FrameRate/", {"Fps30", "Fps60"}), "Fps30 ");
  EXPECT_EQ(Marks("Window/Units/", {"Mph", "Kmh"}), "Mph ");
  EXPECT_EQ(LayoutShown(), "ButtonsPanel Buttons ");
  EXPECT_FLOAT_EQ(w->ui.SliderValue("OptionsScreen/Window/Resolution"), 1.0f);
  EXPECT_FLOAT_EQ(w->ui.SliderValue("OptionsScreen/Window/SoundVolume"), -15);
  EXPECT_FLOAT_EQ(w->ui.SliderValue("OptionsScreen/Window/MusicVolume"), -25);
  EXPECT_FLOAT_EQ(w->ui.SliderValue("OptionsScreen/Window/Sensitivity"), 0.7f);

  for (const char* key :
       {"NavigationAssistantState", "AudioState", "MusicState", "QualitySettingsLevel", "FpsSettings", "Measurement",
        "SensitivityValue", "ResolutionValue", "AudioVolume", "MusicVolume", "ControlsMode"})
    EXPECT_TRUE(Stored(key)) << key;
  EXPECT_FALSE(Stored("FpsCheckUpState"));  // only the check's finish writes it
  // The quality level's scale replaced the key's own default of 0.9.
  EXPECT_FLOAT_EQ(GameData::GetResolutionValue(), 1.0f);
  EXPECT_FLOAT_EQ(GameData::GetAudioVolume(0), -15);
  // The argument differs from the expected level, so getting -1 back could not pass for a stored
  // 3.
  EXPECT_EQ(GameData::GetQualitySettingsLevel(-1), 3);
}

TEST_F(OptionsTest, EachQualityLevelAppliesItsRowAndAnIndexOutsideTheTableOnlyReachesTheCamera) {
  Start();
  Engine::GameObject* rig = Engine::GameObject::Create(w->world, "CameraRig");
  // The rig stays inactive until gameCamera is set, so the controller never becomes active without
  // its camera.
  rig->SetActive(false);
  auto* camera = rig->AddComponent<Cameras::CameraController>();
  camera->gameCamera = Engine::GameObject::Create(w->world, "GameCamera")->AddComponent<Engine::Camera>();
  rig->SetActive(true);
  // One call and its expected results. The rows share one world, so their order matters: 7 and -1
  // come right after Low and expect its 1, 0.8 and 600. Placed after High they would have to
  // expect 3, 1.0 and 800.
  struct Row {
    int32_t index;
    int32_t preset;
    float scale;
    float distance;
    const char* mark;
  };
  // Outside the table: preset, scale and distance stay those of the level chosen before (Low).
  for (const Row& row : {Row{0, 0, 0.7f, 500, "UltraLow "}, Row{2, 2, 0.9f, 700, "Medium "},
                         Row{4, 4, 1.0f, 900, "UltraHigh "}, Row{3, 3, 1.0f, 800, "High "},
                         Row{1, 1, 0.8f, 600, "Low "}, Row{7, 1, 0.8f, 600, ""}, Row{-1, 1, 0.8f, 600, ""}}) {
    SCOPED_TRACE(row.index);
    // Cleared for each row so that the distances below must come from this call. The rows for 7
    // and -1 expect the same 600 as the row before them, which left-over values would satisfy too.
    camera->gameCamera->layerCullDistances.fill(0);
    options->SelectQualitySettingsLevel(row.index);
    EXPECT_EQ(Graphics().QualityLevel(), row.preset);
    EXPECT_FLOAT_EQ(Graphics().RenderScale(), row.scale);
    EXPECT_FLOAT_EQ(Values().drawDistance, row.distance);
    EXPECT_FLOAT_EQ(camera->gameCamera->layerCullDistances[0], row.distance);
    // Layer 4 gets the same fixed distance in each row, whatever the level's own draw distance is.
    EXPECT_FLOAT_EQ(camera->gameCamera->layerCullDistances[4], 100000.0f);  // water
    EXPECT_EQ(QualityMarks(), row.mark);
    // -2 is not an index in any row, so it cannot be confused with the stored -1.
    EXPECT_EQ(GameData::GetQualitySettingsLevel(-2), row.index);
    EXPECT_FLOAT_EQ(GameData::GetResolutionValue(), row.scale);
    EXPECT_FLOAT_EQ(w->ui.SliderValue("OptionsScreen/Window/Resolution"), row.scale);
  }
}

// Stored values no option offers: no check mark, nothing applied, the value kept and passed on.
TEST_F(OptionsTest, StoredValuesOutsideTheirRangesShowNoChoiceAndChangeNothingElse) {
  // Declared outside the callback so that the recorder outlives it and its calls can be read after
  // the start.
  std::unique_ptr<TestSupport::GamePlayUiRecorder> hud;
  Start([&hud] {
    // Made before the first frame because the stored controls mode is passed on during the start;
    // a recorder made after Start() would miss that call. It attaches to the world under
    // construction, which is already the current one here.
    hud = std::make_unique<TestSupport::GamePlayUiRecorder>(*Engine::World::CurrentOrNull());
    GameData::SetQualitySettingsLevel(9);
    GameData::SetFpsSettings(5);
    GameData::SetMeasurement(2);
    GameData::SetControlsMode(7);
  });
  EXPECT_EQ(QualityMarks(), "");
  EXPECT_EQ(Graphics().QualityLevel(), 3);          // the platform's own
  EXPECT_FLOAT_EQ(Graphics().RenderScale(), 0.9f);  // the resolution key's default
  EXPECT_EQ(GameData::GetQualitySettingsLevel(-1), 9);
  EXPECT_EQ(Marks("Window/FrameRate/", {"Fps30", "Fps60"}), "");
  // Neither 30 nor 60 was applied, so the frame rate stays at -1.
  EXPECT_EQ(Graphics().TargetFrameRate(), -1);
  EXPECT_EQ(Values().fpsSettings, 5);
  EXPECT_EQ(Marks("Window/Units/", {"Mph", "Kmh"}), "");
  EXPECT_EQ(Values().measurement, 2);
  EXPECT_EQ(LayoutShown(), "");
  EXPECT_EQ(Values().controlsMode, 7);
  EXPECT_EQ(hud->calls, std::vector<std::string>{"SelectControlsMode 7"});
  // A unit-dependent text keeps what it showed.
  UserInfoPanel* bar = UserInfoPanel::Instance();
  // A marker text: unit 0 would replace it with gallons and unit 1 with litres, while the stored
  // unit 2 matches neither.
  bar->playerFuelText->text = "before";
  bar->SetPlayerVehicleFuel(20);
  EXPECT_EQ(bar->playerFuelText->text, "before");
  // The recorder was built on the world, so it is released first; the fixture's world lasts until
  // after the test body.
  hud.reset();
}

TEST_F(OptionsTest, SliderMovesOfTheFirstSecondNeverReachTheHandlers) {
  Start();
  options->Show();
  ASSERT_FALSE(options->Initialized());
  // Each of these four values differs from the one in force, for example -5 against -15, so a
  // handler that ran too early would show up below.
  w->ui.SetSlider("OptionsScreen/Window/SoundVolume", -5);
  w->ui.SetSlider("OptionsScreen/Window/MusicVolume", -6);
  w->ui.SetSlider("OptionsScreen/Window/Sensitivity", 2);
  w->ui.SetSlider("OptionsScreen/Window/Resolution", 0.5f);
  // Half a second stays inside the first second. The later step of 0.6 brings the total to 1.1 s,
  // just past it.
  w->Step(0.5f);
  // The open screen mutes the world's groups; the interface group carries the sound volume.
  EXPECT_FLOAT_EQ(Mixer("Interface"), -15);
  EXPECT_FLOAT_EQ(Mixer("Music"), -25);
  EXPECT_FLOAT_EQ(Values().sensitivity, 0.7f);
  EXPECT_FLOAT_EQ(Graphics().RenderScale(), 1.0f);
  EXPECT_FLOAT_EQ(GameData::GetAudioVolume(0), -15);

  w->Step(0.6f);  // the second is over (on real time: the open screen has stopped the game's)
  ASSERT_TRUE(options->Initialized());
  // The values also differ from those the sliders were left at, -4 after -5 for instance, so each
  // move is a real change.
  w->ui.SetSlider("OptionsScreen/Window/SoundVolume", -4);
  w->ui.SetSlider("OptionsScreen/Window/MusicVolume", -7);
  w->ui.SetSlider("OptionsScreen/Window/Sensitivity", 1.5f);
  w->ui.SetSlider("OptionsScreen/Window/Resolution", 0.6f);
  EXPECT_FLOAT_EQ(Mixer("Interface"), -4);
  EXPECT_FLOAT_EQ(Mixer("Music"), -7);
  EXPECT_FLOAT_EQ(Values().sensitivity, 1.5f);
  EXPECT_FLOAT_EQ(Graphics().RenderScale(), 0.6f);
  EXPECT_FLOAT_EQ(GameData::GetAudioVolume(0), -4);
  EXPECT_FLOAT_EQ(GameData::GetMusicVolume(0), -7);
  EXPECT_FLOAT_EQ(GameData::GetSensitivityValue(), 1.5f);
  EXPECT_FLOAT_EQ(GameData::GetResolutionValue(), 0.6f);
  // A quality level moves the slider to its scale; the handler stores the same scale again.
  ASSERT_TRUE(w->ui.Click("OptionsScreen/Window/Quality/Low"));
  // Low brings its scale of 0.8, which replaces the 0.6 set by hand in the slider, the renderer
  // and the store alike.
  EXPECT_FLOAT_EQ(w->ui.SliderValue("OptionsScreen/Window/Resolution"), 0.8f);
  EXPECT_FLOAT_EQ(Graphics().RenderScale(), 0.8f);
  EXPECT_FLOAT_EQ(GameData::GetResolutionValue(), 0.8f);
}

TEST_F(OptionsTest, SoundOffPausesEverySoundAndMusicOffMutesOnlyTheMusicSource) {
  Start();
  options->Show();
  w->gameAudio->PlayRandomTrack();
  // Taken from this world's audio, so it is used only before the second Start().
  Engine::HeadlessAudioBackend* recorder = Sound().Recorder();
  ASSERT_NE(recorder, nullptr);

  ASSERT_TRUE(w->ui.Toggle("OptionsScreen/Window/Music"));
  EXPECT_TRUE(w->gameAudio->musicAudioSource->mute);
  EXPECT_FALSE(w->gameAudio->interfaceAudioSource->mute);
  EXPECT_FALSE(Sound().Paused());
  EXPECT_FALSE(GameData::GetMusicState());

  ASSERT_TRUE(w->ui.Toggle("OptionsScreen/Window/Sound"));
  EXPECT_TRUE(Sound().Paused());
  // The event shows that the pause reached the audio output and is not just a flag; one toggle
  // gives exactly one.
  EXPECT_EQ(recorder->Count(Engine::AudioEvent::Kind::Pause), 1u);
  EXPECT_FALSE(GameData::GetAudioState());

  // Both hold after a restart.
  Start();
  EXPECT_TRUE(Sound().Paused());
  EXPECT_TRUE(w->gameAudio->musicAudioSource->mute);
  // Toggle() flips the switch, so the press below turns the sound on only if the restarted screen
  // shows it as off.
  EXPECT_FALSE(w->ui.IsOn("OptionsScreen/Window/Sound"));
  options->Show();
  ASSERT_TRUE(w->ui.Toggle("OptionsScreen/Window/Sound"));
  EXPECT_FALSE(Sound().Paused());
  // Turning the sound back on leaves the music switch alone: the two settings are independent.
  EXPECT_TRUE(w->gameAudio->musicAudioSource->mute);
}

// The screen's choices reach the running game at once, and its next start.
TEST_F(OptionsTest, ChoicesReachTheRunningGameAndTheNextStart) {
  Start();
  options->Show();
  UserInfoPanel* bar = UserInfoPanel::Instance();
  bar->SetPlayerVehicleFuel(20);
  EXPECT_EQ(bar->playerFuelText->text, "5.2 Gal");
  ASSERT_TRUE(w->ui.Click("OptionsScreen/Window/Units/Kmh"));
  // The same amount is set again because the unit is applied when the text is written: 20 reads
  // "5.2 Gal" before the click and "20.0 L" after it.
  bar->SetPlayerVehicleFuel(20);
  EXPECT_EQ(bar->playerFuelText->text, "20.0 L");
  ASSERT_TRUE(w->ui.Click("OptionsScreen/Window/FrameRate/Fps60"));
  EXPECT_EQ(Graphics().TargetFrameRate(), 60);
  ASSERT_TRUE(w->ui.Toggle("OptionsScreen/Window/Assistant"));
  EXPECT_FALSE(Values().navigationAssistant);
  ASSERT_TRUE(w->ui.Click("OptionsScreen/Window/OpenControls"));
  ASSERT_TRUE(w->ui.Click("OptionsScreen/Controls/Wheel"));
  EXPECT_EQ(LayoutShown(), "WheelPanel Wheel ");
  ASSERT_TRUE(w->ui.Click("OptionsScreen/Controls/Character"));
  EXPECT_EQ(LayoutShown(), "CharacterPanel Wheel ");  // the layout stays
  ASSERT_TRUE(w->ui.Click("OptionsScreen/Controls/Close"));
  EXPECT_FALSE(Shown("Controls"));

  // The same folder with a new world, so the values below can only come from what the clicks
  // stored. Wheel, for example, returns as controls mode 2.
  Start();
  EXPECT_EQ(Values().measurement, 1);
  EXPECT_EQ(Values().fpsSettings, 1);
  EXPECT_EQ(Graphics().TargetFrameRate(), 60);
  EXPECT_FALSE(Values().navigationAssistant);
  EXPECT_EQ(Values().controlsMode, 2);
  // The earlier pointer belonged to the world that Start() destroyed, so the bar is fetched again.
  bar = UserInfoPanel::Instance();
  bar->SetPlayerVehicleFuel(20);
  EXPECT_EQ(bar->playerFuelText->text, "20.0 L");
}

// Each sub-window takes the input from the main window and the stats bar while it is open.
TEST_F(OptionsTest, SubWindowsBlockTheMainWindowUntilTheyClose) {
  Start();
  options->Show();
  // `open` is a button inside the main window, while `window` and `close` are paths from the
  // screen's root.
  struct Window {
    const char* open;
    const char* window;
    const char* close;
  };
  for (const Window& sub :
       {Window{"OpenControls", "Controls", "Controls/Close"}, Window{"OpenLanguages", "Languages", "Languages/Return"},
        Window{"OpenCloudSave", "CloudSave", "CloudSave/Cancel"},
        Window{"OpenCloudLoad", "CloudLoad", "CloudLoad/Cancel"}}) {
    SCOPED_TRACE(sub.window);
    ASSERT_TRUE(w->ui.Click(std::string(kScreen) + "Window/" + sub.open));
    EXPECT_TRUE(Shown(sub.window));
    // The main window's Close button stands for its input. It has to be usable again at the end of
    // each round, or the next sub-window could not be opened from there.
    EXPECT_FALSE(w->ui.IsInteractable("OptionsScreen/Window/Close"));
    ASSERT_TRUE(w->ui.Click(std::string(kScreen) + sub.close));
    EXPECT_FALSE(Shown(sub.window));
    EXPECT_TRUE(w->ui.IsInteractable("OptionsScreen/Window/Close"));
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Interface
