/*
 * Applies the player's settings and stores them. Start feeds the stored values through the same
 * Toggle, Select and Set methods that the controls call, so loading and clicking take one path:
 * update the marks, apply the value, write its key. Values that other code reads are also kept in
 * an OptionsValues component on the same object. The slider handlers ignore changes until
 * _initialized is set, because filling the sliders can raise them. Sub-windows are opened and
 * closed as a pair of calls that block and release the input behind them.
 */
#include "screens/menus/OptionsScreen.h"

#include <array>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/scene/Resources.h"
#include "engine/services/CloudStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "kinds/hud_api/IGamePlayUi.h"
#include "progress/map/MapManager.h"
#include "progress/options/OptionsValues.h"
#include "progress/save/GameData.h"
#include "systems/camera/CameraController.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/ScreenButtons.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/framework/UserInfoPanel.h"
#include "ui/input/IPlayerInputManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

using Progress::GameData;

// One row of the quality table: the platform preset is the level itself.
struct QualityLevel {
  // Goes through SetResolution, so choosing a level also overwrites the stored resolution.
  float renderScale;
  // Kept in OptionsValues and handed to the camera when there is one.
  float drawDistance;
};
// The row number is the stored level, from 0 for ultra low to 4 for ultra high, in the same order
// as the marks in SelectQualitySettingsLevel. Rows 3 and 4 share the scale 1.0 and differ in draw
// distance, 800 against 900.
constexpr std::array<QualityLevel, 5> kQualityLevels{
    {{0.7f, 500.0f}, {0.8f, 600.0f}, {0.9f, 700.0f}, {1.0f, 800.0f}, {1.0f, 900.0f}}};

// Skips an unset reference, so callers need not test their panels and marks.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Shows the one of `marks` at `index`; an index outside them shows none.
template <size_t N>
void ShowOnly(const std::array<const Engine::Ref<Engine::GameObject>*, N>& marks, int32_t index) {
  // With five marks, index 1 turns on the second and turns off the rest; -1 matches no position,
  // so all go off.
  for (size_t i = 0; i < N; ++i) SetActive(*marks[i], static_cast<int32_t>(i) == index);
}

// Sets the value the ordinary way, not silently as SetToggle does, so the slider's change handler
// may run.
void ShowOnSlider(const Engine::Ref<Engine::Slider>& slider, float value) {
  if (Engine::Slider* s = slider.Get()) s->SetValue(value);
}

// Start calls this before it sets the value, so the value meets the final limits and not the old
// ones.
void SetRange(const Engine::Ref<Engine::Slider>& slider, float min, float max) {
  if (Engine::Slider* s = slider.Get()) {
    s->SetMinValue(min);
    s->SetMaxValue(max);
  }
}

// A missing toggle reads as off.
bool IsOn(const Engine::Ref<Engine::Toggle>& toggle) { return toggle && toggle->IsOn(); }

// Changes the mark without raising the handler, so the caller has to run the matching Toggle
// method itself.
void SetToggle(const Engine::Ref<Engine::Toggle>& toggle, bool on) {
  if (Engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}

// The new state passed by the event is dropped: the action reads it from the toggle, which lets
// Start call the same action without an event.
template <class TScreen>
void BindToggle(const Engine::Ref<Engine::Toggle>& toggle, TScreen* screen, void (TScreen::*action)()) {
  if (Engine::Toggle* t = toggle.Get())
    t->onValueChanged.Add([ref = Engine::Ref<TScreen>(screen), action](bool) {
      if (TScreen* s = ref.Get()) (s->*action)();
    });
}

// Unlike BindToggle, this passes the new value on to the action.
template <class TScreen>
void BindSlider(const Engine::Ref<Engine::Slider>& slider, TScreen* screen, void (TScreen::*action)(float)) {
  if (Engine::Slider* s = slider.Get())
    s->onValueChanged.Add([ref = Engine::Ref<TScreen>(screen), action](float value) {
      if (TScreen* target = ref.Get()) (target->*action)(value);
    });
}

}  // namespace

// Finds the component on this object or adds it on first use, then keeps the pointer, so the
// returned reference always has an object behind it.
OptionsValues& OptionsScreen::Values() {
  if (!values_) {
    values_ = GetGameObject().GetComponent<OptionsValues>();
    if (!values_) values_ = GetGameObject().AddComponent<OptionsValues>();
  }
  return *values_;
}

void OptionsScreen::Awake() {
  // A later instance stops here and registers, binds and creates nothing.
  if (!KeepFirstScreen(*this)) return;
  Engine::World& world = GetWorld();
  world.RegisterSingle<Managers::IFpsCheckUp>(this);
  // Called for its effect: the component exists from here on, before any control can ask for it.
  Values();
  BindChildren();
  ScreenBase::Awake();
  InitializeWindow();
  CreateLockPanel();
  // Needs the toggles and sliders that BindChildren has found; an unset one gets no handler.
  BindControls();
  ScreenInstances::Of(world).Register(ScreenType::Options, {[ref = Engine::Ref<OptionsScreen>(this)] {
                                                              if (OptionsScreen* s = ref.Get()) s->Show();
                                                            },
                                                            [ref = Engine::Ref<OptionsScreen>(this)] {
                                                              if (OptionsScreen* s = ref.Get()) s->Hide();
                                                            }});
}

void OptionsScreen::OnDestroy() {
  Engine::World& world = GetWorld();
  // Only the first instance added handlers and registrations, so only it may remove them.
  if (world.Single<OptionsScreen>() != this) return;
  Engine::CloudStore& cloud = world.Service<Engine::CloudStore>();
  cloud.syncComplete.Remove(syncHandle_);
  cloud.dataChanged.Remove(dataHandle_);
  cloud.userChanged.Remove(userHandle_);
  ScreenBase::OnDestroy();
  // A check cut short lets go of the buttons it held; its stored state stays false.
  if (checkHoldsInput_)
    if (InterfaceManager* manager = InterfaceManager::Instance()) manager->SetFrameRateCheckRunning(false);
  // The lock panel is a separate object that survives scene loads, so it would outlive this screen
  // if it were not destroyed here.
  if (Engine::GameObject* lock = fpsCheckLockPanel.Get()) world.Destroy(lock);
  ScreenInstances::Of(world).Unregister(ScreenType::Options);
  world.UnregisterSingle<Managers::IFpsCheckUp>(this);
  world.UnregisterSingle(this);
}

void OptionsScreen::BindChildren() {
  Engine::GameObject& self = GetGameObject();
  const auto object = [&self](Engine::Ref<Engine::GameObject>& ref, const char* path) {
    // A reference that is already set wins over the child path.
    if (!ref) ref = ChildBinding::Find(self, path);
  };
  ChildBinding::Bind(audioToggle, self, "Window/Sound");
  ChildBinding::Bind(musicToggle, self, "Window/Music");
  ChildBinding::Bind(assistantToggle, self, "Window/Assistant");
  ChildBinding::Bind(resolutionSlider, self, "Window/Resolution");
  ChildBinding::Bind(musicSlider, self, "Window/MusicVolume");
  ChildBinding::Bind(soundSlider, self, "Window/SoundVolume");
  ChildBinding::Bind(sensitivitySlider, self, "Window/Sensitivity");
  ChildBinding::Bind(fpsCounter, self, "Window/FpsCounter");
  object(fps30Toggle, "Window/FrameRate/Fps30/Check");
  object(fps60Toggle, "Window/FrameRate/Fps60/Check");
  object(mphToggle, "Window/Units/Mph/Check");
  object(kmhToggle, "Window/Units/Kmh/Check");
  object(ultraLowToggle, "Window/Quality/UltraLow/Check");
  object(lowToggle, "Window/Quality/Low/Check");
  object(mediumToggle, "Window/Quality/Medium/Check");
  object(highToggle, "Window/Quality/High/Check");
  object(ultraHighToggle, "Window/Quality/UltraHigh/Check");
  object(playerControlsScreen, "Controls");
  // This is also the button that BindControls wires to ToggleButtonsControl, so the selection
  // starts on the first layout.
  object(firstSelectedPlayerControlsScreen, "Controls/Buttons");
  object(characterControlsPanel, "Controls/CharacterPanel");
  object(buttonsControlsPanel, "Controls/ButtonsPanel");
  object(tiltControlsPanel, "Controls/TiltPanel");
  object(wheelControlsPanel, "Controls/WheelPanel");
  object(joystickControlsPanel, "Controls/JoystickPanel");
  object(buttonsControlsCheck, "Controls/Buttons/Check");
  object(tiltControlsCheck, "Controls/Tilt/Check");
  object(wheelControlsCheck, "Controls/Wheel/Check");
  object(joystickControlsCheck, "Controls/Joystick/Check");
  object(languagesScreen, "Languages");
  object(languagesReturnButton, "Languages/Return");
  object(cloudSaveWarningScreen, "CloudSave");
  object(cloudSaveButton, "CloudSave/Confirm");
  object(cloudLoadWarningScreen, "CloudLoad");
  object(cloudLoadButton, "CloudLoad/Confirm");
  // Has to follow the bindings above, since it searches inside the toggles they found. A graphic
  // already assigned is kept.
  for (Engine::Toggle* toggle : {audioToggle.Get(), musicToggle.Get(), assistantToggle.Get()})
    if (toggle && !toggle->graphic) ChildBinding::Bind(toggle->graphic, toggle->GetGameObject(), "Mark");
  // The same for the sliders' fill areas.
  for (Engine::Slider* slider : {resolutionSlider.Get(), musicSlider.Get(), soundSlider.Get(), sensitivitySlider.Get()})
    if (slider && !slider->fillRect) ChildBinding::Bind(slider->fillRect, slider->GetGameObject(), "Fill");
}

void OptionsScreen::BindControls() {
  Engine::GameObject& self = GetGameObject();
  const auto button = [this, &self](const char* path, void (OptionsScreen::*action)()) {
    BindScreenButton(ChildBinding::Find(self, path), this, action);
  };
  // These handlers are live before Start has loaded anything. That is harmless to the stored
  // values because SetToggle raises no event and the slider handlers wait for _initialized.
  BindToggle(audioToggle, this, &OptionsScreen::ToggleSound);
  BindToggle(musicToggle, this, &OptionsScreen::ToggleMusic);
  BindToggle(assistantToggle, this, &OptionsScreen::ToggleNavigationAssistant);
  BindSlider(resolutionSlider, this, &OptionsScreen::OnResolutionSliderValueChanged);
  BindSlider(soundSlider, this, &OptionsScreen::OnSoundSliderValueChanged);
  BindSlider(musicSlider, this, &OptionsScreen::OnMusicSliderValueChanged);
  BindSlider(sensitivitySlider, this, &OptionsScreen::OnSensitivitySliderValueChanged);
  button("Window/Close", &OptionsScreen::Hide);
  // Each choice's button is the parent of the Check object that BindChildren stored: the click
  // runs the selection, and the selection moves the mark.
  button("Window/FrameRate/Fps30", &OptionsScreen::Toggle30Fps);
  button("Window/FrameRate/Fps60", &OptionsScreen::Toggle60Fps);
  button("Window/Units/Mph", &OptionsScreen::ToggleMph);
  button("Window/Units/Kmh", &OptionsScreen::ToggleKmh);
  button("Window/Quality/UltraLow", &OptionsScreen::ToggleUltraLow);
  button("Window/Quality/Low", &OptionsScreen::ToggleLow);
  button("Window/Quality/Medium", &OptionsScreen::ToggleMedium);
  button("Window/Quality/High", &OptionsScreen::ToggleHigh);
  button("Window/Quality/UltraHigh", &OptionsScreen::ToggleUltraHigh);
  button("Window/OpenControls", &OptionsScreen::OpenPlayerControlsScreen);
  button("Window/OpenLanguages", &OptionsScreen::OpenLanguages);
  button("Window/OpenCloudSave", &OptionsScreen::OpenCloudSaveWarning);
  button("Window/OpenCloudLoad", &OptionsScreen::OpenCloudLoadWarning);
  button("Controls/Character", &OptionsScreen::ToggleCharacterControl);
  button("Controls/Buttons", &OptionsScreen::ToggleButtonsControl);
  button("Controls/Tilt", &OptionsScreen::ToggleTiltControl);
  button("Controls/Wheel", &OptionsScreen::ToggleWheelControl);
  button("Controls/Joystick", &OptionsScreen::ToggleJoystickControl);
  button("Controls/Close", &OptionsScreen::ClosePlayerControlsScreen);
  button("Languages/Return", &OptionsScreen::CloseLanguages);
  button("CloudSave/Confirm", &OptionsScreen::SaveToCloud);
  button("CloudSave/Cancel", &OptionsScreen::CloseCloudSaveWarning);
  button("CloudLoad/Confirm", &OptionsScreen::LoadFromCloud);
  button("CloudLoad/Cancel", &OptionsScreen::CloseCloudLoadWarning);
}

// The lock panel lives on a canvas of its own, so it covers the game while the options are closed.
void OptionsScreen::CreateLockPanel() {
  // A panel that is already assigned is used as it is.
  if (fpsCheckLockPanel) return;
  Engine::World& world = GetWorld();
  Engine::GameObject* prototype = Engine::Resources::Load(world, "FpsCheckLockPanel");
  Engine::GameObject* made = prototype ? Engine::Instantiate(*prototype) : nullptr;
  // Without the resource the panel, bar and text stay unset, and SetActive skips the missing
  // panel.
  if (!made) return;
  world.DontDestroyOnLoad(*made);
  fpsCheckLockPanel = made;
  ChildBinding::Bind(fpsCheckProgressBar, *made, "Bar/Fill");
  ChildBinding::Bind(fpsCheckProgressText, *made, "Progress");
}

void OptionsScreen::Start() {
  Engine::World& world = GetWorld();
  OptionsValues& values = Values();
  // 1. The lock panel is down; the cloud store's events are heard.
  SetActive(fpsCheckLockPanel, false);
  Engine::CloudStore& cloud = world.Service<Engine::CloudStore>();
  // Captures this directly, so OnDestroy has to remove it by its handle.
  syncHandle_ = cloud.syncComplete.Add([this](Engine::CloudResult result) { OnSynchronizeComplete(result); });
  dataHandle_ = cloud.dataChanged.Add([](Engine::CloudResult) {});
  userHandle_ = cloud.userChanged.Add([](Engine::CloudResult, const std::string&) {});
  // 2, 3. The check's state; the assistant, sound and music from their keys.
  values.fpsCheckUp = GameData::GetFpsCheckUpState();
  SetToggle(assistantToggle, GameData::GetNavigationAssistantState());
  // Called by hand because SetToggle raises no event; it reads the mark back, applies it and
  // stores the same state again.
  ToggleNavigationAssistant();
  SetToggle(audioToggle, GameData::GetAudioState());
  ToggleSound();
  SetToggle(musicToggle, GameData::GetMusicState());
  ToggleMusic();
  // 4 to 6. Quality (which stores its render scale), frame rate, units.
  SelectQualitySettingsLevel(GameData::GetQualitySettingsLevel(kQualityDefault));
  values.fpsSettings = GameData::GetFpsSettings();
  SelectFpsSettings(values.fpsSettings);
  values.measurement = GameData::GetMeasurement();
  SelectMeasurement(values.measurement);
  // 7 to 10. The sliders' ranges and values.
  SetRange(sensitivitySlider, kSensitivityMin, kSensitivityMax);
  SetRange(resolutionSlider, kResolutionMin, kResolutionMax);
  SetRange(soundSlider, kVolumeMin, kVolumeMax);
  SetRange(musicSlider, kVolumeMin, kVolumeMax);
  values.sensitivity = GameData::GetSensitivityValue();
  GameData::SetSensitivityValue(values.sensitivity);
  ShowOnSlider(sensitivitySlider, values.sensitivity);
  // The quality step above has just stored its own scale, so for level 1 this reads 0.8.
  const float resolution = GameData::GetResolutionValue();
  SetResolution(resolution);
  ShowOnSlider(resolutionSlider, resolution);
  const float sound = GameData::GetAudioVolume(kSoundVolumeDefault);
  SetSoundVolume(sound);
  ShowOnSlider(soundSlider, sound);
  const float music = GameData::GetMusicVolume(kMusicVolumeDefault);
  SetMusicVolume(music);
  ShowOnSlider(musicSlider, music);
  // 11. The control layout.
  values.controlsMode = GameData::GetControlsMode(0);
  // Shows the stored layout's panel and mark, and passes the mode to the HUD if one is registered.
  SelectControlsMode(values.controlsMode);
  // 12 to 14. The sliders' handlers a second later, the counter, the cloud.
  StartCoroutine(Initialize());
  counter_ = FrameRateCounter();
  StartCoroutine(FpsCounterEnum());
  cloud.Synchronize();
}

Engine::Routine OptionsScreen::Initialize() {
  // Counts real time, so a stopped game clock does not hold it up.
  co_await Engine::WaitForSecondsRealtime(kInitializeSeconds);
  // From here on a slider move is applied and stored; until now the handlers dropped it, including
  // moves made by Start itself.
  _initialized = true;
}

void OptionsScreen::ToggleNavigationAssistant() {
  // Reads the mark and does not flip it, so calling this twice gives the same result.
  const bool on = IsOn(assistantToggle);
  Values().navigationAssistant = on;
  GameData::SetNavigationAssistantState(on);
  // Switching off also removes the assistant's marker from the map; switching on places none.
  if (!on)
    if (Map::MapManager* map = Map::MapManager::Instance()) map->RemoveAssistantMarker();
}

void OptionsScreen::ToggleSound() {
  const bool on = IsOn(audioToggle);
  // Pauses the audio and leaves the volume alone, so the sound slider's stored value survives
  // switching off and on.
  Engine::Audio::Of(GetWorld()).SetPaused(!on);
  GameData::SetAudioState(on);
}

void OptionsScreen::ToggleMusic() {
  const bool on = IsOn(musicToggle);
  // With no audio manager nothing is muted, but the choice is still stored.
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->MuteMusic(!on);
  GameData::SetMusicState(on);
}

void OptionsScreen::SelectQualitySettingsLevel(int32_t index) {
  ShowOnly<5>({&ultraLowToggle, &lowToggle, &mediumToggle, &highToggle, &ultraHighToggle}, index);
  GameData::SetQualitySettingsLevel(index);
  OptionsValues& values = Values();
  // An index outside 0 to 4 leaves the engine's level, the render scale and the draw distance as
  // they were.
  if (index >= 0 && index < static_cast<int32_t>(kQualityLevels.size())) {
    const QualityLevel& level = kQualityLevels[static_cast<size_t>(index)];
    Engine::GraphicsSettings::Of(GetWorld()).SetQualityLevel(index);
    SetResolution(level.renderScale);
    // Keeps the slider in step with the level: choosing level 2 moves it to 0.9. Once _initialized
    // is set, this may call SetResolution a second time with the same value.
    ShowOnSlider(resolutionSlider, level.renderScale);
    values.drawDistance = level.drawDistance;
  }
  // Runs for any index, so the camera gets the distance now held, be it new or unchanged.
  if (Cameras::CameraController* camera = Cameras::CameraController::Instance())
    camera->SetDrawDistance(values.drawDistance);
}

void OptionsScreen::SelectFpsSettings(int32_t index) {
  Values().fpsSettings = index;
  ShowOnly<2>({&fps30Toggle, &fps60Toggle}, index);
  GameData::SetFpsSettings(index);
  // Index 0 gives 30 frames per second and 1 gives 60; any other index leaves the target alone.
  if (index == 0 || index == 1) Engine::GraphicsSettings::Of(GetWorld()).SetTargetFrameRate(index == 1 ? 60 : 30);
}

void OptionsScreen::SelectMeasurement(int32_t index) {
  // Index 0 is miles per hour and 1 is kilometres per hour, by the order of the marks.
  ShowOnly<2>({&mphToggle, &kmhToggle}, index);
  GameData::SetMeasurement(index);
  Values().measurement = index;
}

void OptionsScreen::SelectControlsMode(int32_t index) {
  // The character panel is not among the four layouts below, so it has to be hidden separately.
  SetActive(characterControlsPanel, false);
  ShowOnly<4>({&buttonsControlsPanel, &tiltControlsPanel, &wheelControlsPanel, &joystickControlsPanel}, index);
  // Panels and marks are listed in the same order, so one index picks both: 2 shows the wheel
  // panel and the wheel mark.
  ShowOnly<4>({&buttonsControlsCheck, &tiltControlsCheck, &wheelControlsCheck, &joystickControlsCheck}, index);
  GameData::SetControlsMode(index);
  Values().controlsMode = index;
  // Without a HUD in the world the mode is still stored and shown here.
  if (Varkendel::IGamePlayUi* hud = GetWorld().Single<Varkendel::IGamePlayUi>()) hud->SelectControlsMode(index);
}

// Only changes what is on view: the stored layout, its mark and the HUD stay as they are.
void OptionsScreen::ToggleCharacterControl() {
  SetActive(characterControlsPanel, true);
  ShowOnly<4>({&buttonsControlsPanel, &tiltControlsPanel, &wheelControlsPanel, &joystickControlsPanel}, -1);
}

// Nothing in the engine is set here; the value is only kept in OptionsValues and stored.
void OptionsScreen::SetSensitivity(float value) {
  Values().sensitivity = value;
  GameData::SetSensitivityValue(value);
}

void OptionsScreen::SetResolution(float value) {
  // Reached from Start, from the slider and from a quality level, so the last of them to run
  // decides the scale.
  Engine::GraphicsSettings::Of(GetWorld()).SetRenderScale(value);
  GameData::SetResolutionValue(value);
}

void OptionsScreen::SetSoundVolume(float value) {
  // A missing audio manager is skipped, and the value is stored all the same.
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->SetSoundVolume(value);
  GameData::SetAudioVolume(value);
}

void OptionsScreen::SetMusicVolume(float value) {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->SetMusicVolume(value);
  GameData::SetMusicVolume(value);
}

// Before _initialized is set the value is dropped, so a move caused by setting the range or the
// first value cannot overwrite the stored resolution. The three handlers below follow the same
// rule.
void OptionsScreen::OnResolutionSliderValueChanged(float value) {
  if (_initialized) SetResolution(value);
}

void OptionsScreen::OnSoundSliderValueChanged(float value) {
  if (_initialized) SetSoundVolume(value);
}

void OptionsScreen::OnMusicSliderValueChanged(float value) {
  if (_initialized) SetMusicVolume(value);
}

void OptionsScreen::OnSensitivitySliderValueChanged(float value) {
  if (_initialized) SetSensitivity(value);
}

void OptionsScreen::OpenSubWindow(const Engine::Ref<Engine::GameObject>& window,
                                  const Engine::Ref<Engine::GameObject>& first) {
  // Both the main window and the user info bar are blocked, so input cannot reach what lies behind
  // the sub-window. CloseSubWindow has to follow to release them.
  BlockMainWindowInput(true);
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) bar->BlockInput(true);
  SetActive(window, true);
  // Comes after the window is active, so the selected button is already on view.
  if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance()) input->SetNewSelection(first.Get());
}

void OptionsScreen::CloseSubWindow(const Engine::Ref<Engine::GameObject>& window) {
  // Input opens before the selection moves back, so the selection lands in a window that accepts
  // it.
  BlockMainWindowInput(false);
  if (UserInfoPanel* bar = UserInfoPanel::Instance()) bar->BlockInput(false);
  SetActive(window, false);
  if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance())
    input->SetNewSelection(firstButtonSelection.Get());
}

}  // namespace GameAssets::Scripts::Interface
