// The running game's controls on its content: the input map's control names and bindings, the
// seams the input manager, the cameras and the car scene read answered by the live screens,
// map, options and player manager, and the cars' warnings on the notification bar.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleController.h"
#include "progress/map/MapManager.h"
#include "progress/world/SceneLoaderManager.h"
#include "screens/bindings/GameCameraPlayer.h"
#include "screens/menus/OptionsScreen.h"
#include "screens/menus/PauseScreen.h"
#include "screens/menus/PhotoModeScreen.h"
#include "support/PlayerContentWorld.h"
#include "systems/camera/ICameraPlayer.h"
#include "systems/vehicles/ICarSceneServices.h"
#include "systems/vehicles/ICarServices.h"
#include "ui/audio/AudioManager.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/NotificationMessageUi.h"
#include "ui/framework/NotificationUi.h"
#include "ui/input/IInputScreens.h"
#include "ui/input/PlayerInputActions.h"
#include "ui/input/PlayerInputManager.h"
#include "ui/input/PlayerInputMap.h"

namespace GameAssets::Scripts::Input {
namespace {

using Engine::KeyCode;
using TestSupport::PlayerContentWorld;

// Follows a control from its name on a device, through the bindings of PlayerInputMap and the axes
// of Input, to the screens, cameras and cars that use it. The InputMap tests work in a bare world
// with bindings written by hand, while the ControlsWiring tests build a ControlsWorld and use what
// its content provides. A key press reaches an axis only with a world step, so the tests set the
// key, step, and then read. The managers and screens are looked up through their Instance calls,
// so the world has to be built before them.
TEST(InputMap, ControlNamesResolvePerDevice) {
  using D = InputMapDevice;
  struct Case {
    D device;
    const char* name;
    std::optional<int32_t> id;
  };
  // Ids of all devices share one integer type, so key codes are converted to stand in the same
  // table as mouse, gamepad and touch ids.
  const auto key = [](KeyCode k) { return static_cast<int32_t>(k); };
  for (const Case& c : {
           // Names are matched exactly and per device: "w" is not "W", and "W" means nothing on a
           // gamepad. A touch name needs a whole, non-negative number that fits after its word, so
           // "Axis", "Axis-1", "Axis9x" and "Axis99999999999" are all refused.
           Case{D::Keyboard, "W", key(KeyCode::W)},
           Case{D::Keyboard, "7", key(KeyCode::Alpha7)},
           Case{D::Keyboard, "Space", key(KeyCode::Space)},
           Case{D::Keyboard, "LeftShift", key(KeyCode::LeftShift)},
           Case{D::Keyboard, "F12", key(KeyCode::F12)},
           Case{D::Keyboard, "F13", std::nullopt},
           Case{D::Keyboard, "F0", std::nullopt},
           Case{D::Keyboard, "w", std::nullopt},
           Case{D::Keyboard, "", std::nullopt},
           Case{D::Mouse, "Button2", 2},
           Case{D::Mouse, "Button3", std::nullopt},
           Case{D::Mouse, "DeltaY", Engine::MouseDevice::DeltaY},
           Case{D::Gamepad, "South", Engine::GamepadDevice::Id(Engine::GamepadButton::South)},
           Case{D::Gamepad, "RightTrigger", Engine::GamepadDevice::Id(Engine::GamepadAxis::RightTrigger)},
           Case{D::Gamepad, "W", std::nullopt},
           Case{D::Touch, "Axis9", 9},
           Case{D::Touch, "Button3", Engine::TouchController::ButtonId(3)},
           Case{D::Touch, "Axis", std::nullopt},
           Case{D::Touch, "Axis-1", std::nullopt},
           Case{D::Touch, "Axis9x", std::nullopt},
           Case{D::Touch, "Axis99999999999", std::nullopt},
       }) {
    SCOPED_TRACE(std::string(c.name) + " on device " + std::to_string(static_cast<int>(c.device)));
    // An empty optional equals only another empty one, so a refused name cannot pass as control 0.
    EXPECT_EQ(PlayerInputMap::ControlId(c.device, c.name), c.id);
  }
}

TEST(InputMap, BadEntriesAreLeftOutAndASecondMapBindsNothing) {
  Engine::World world;
  Engine::World::Scope scope(world);
  // The first two entries are good. "Warp" is no known action, and "Shift" is no key name because
  // the keyboard tells its shift keys apart, as in "LeftShift".
  const std::vector<InputMapBinding> bindings{
      {"Throttle", InputMapDevice::Keyboard, "W", 1},
      {"Steering", InputMapDevice::Keyboard, "A", -1},
      {"Warp", InputMapDevice::Keyboard, "X", 1},
      {"Brake", InputMapDevice::Keyboard, "Shift", 1},
  };
  auto* first = Engine::GameObject::Create(world, "Map")->AddComponent<PlayerInputMap>();
  first->bindings = bindings;
  // Awake ran before the bindings were set: bind them as the content's map would.
  const std::vector<std::string> skipped = PlayerInputMap::Apply(Engine::Input::Of(world), bindings);
  // One message comes back for each entry left out, in the order of the entries, and a bad entry
  // does not keep the good ones from being bound.
  ASSERT_EQ(skipped.size(), 2u);
  EXPECT_NE(skipped[0].find("\"Warp\""), std::string::npos) << skipped[0];
  EXPECT_NE(skipped[1].find("\"Shift\""), std::string::npos) << skipped[1];

  // A duplicate input manager's map must not bind the same keys a second time.
  auto* second = Engine::GameObject::Create(world, "Map")->AddComponent<PlayerInputMap>();
  (void)second;
  Engine::Input& input = Engine::Input::Of(world);
  auto* keyboard = input.FindSource<Engine::KeyboardDevice>();
  ASSERT_NE(keyboard, nullptr);
  keyboard->SetKey(KeyCode::W, true);
  keyboard->SetKey(KeyCode::A, true);
  world.Step(1.0f / 60.0f);
  // A held key gives its binding's scale as the axis value, so W gives 1 and A, bound with -1,
  // gives -1.
  EXPECT_FLOAT_EQ(input.GetAxis("Throttle"), 1.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Steering"), -1.0f);
}

TEST(InputMap, KeysOfTheSettingsFileAreCheckedAndReplaceOnlyTheirActionsKeyboardKeys) {
  struct Case {
    const char* text;
    const char* refused;  // part of why, empty when taken
    float scale;
  };
  // A minus in front of the key turns the scale to -1 and is not part of the name: "Steering:-A"
  // is the key A at -1. With nothing after it, the minus itself is reported as the unknown key.
  for (const Case& c : {
           Case{"Throttle:UpArrow", "", 1},
           Case{"Steering:-A", "", -1},
           Case{"Jump:Space", "", 1},
           Case{"Warp:W", "no action \"Warp\"", 0},
           Case{"Throttle:Up", "no key \"Up\"", 0},
           Case{"Throttle:-", "no key \"-\"", 0},
           Case{"Throttle:", "no key \"\"", 0},
           Case{":W", "no action \"\"", 0},
           Case{"ThrottleW", "not of the form Action:Key", 0},
       }) {
    SCOPED_TRACE(c.text);
    InputMapBinding key;
    const std::string why = PlayerInputMap::ParseKey(c.text, key);
    // Searching for an empty text always succeeds, so this line says nothing about the accepted
    // cases. The next one does, by requiring an empty reason exactly when no refusal is expected.
    EXPECT_NE(why.find(c.refused), std::string::npos) << why;
    EXPECT_EQ(why.empty(), std::string(c.refused).empty()) << why;
    // The parsed binding is looked at only after a success; a refused text promises nothing about
    // it.
    if (why.empty()) {
      EXPECT_EQ(key.device, InputMapDevice::Keyboard);
      EXPECT_FLOAT_EQ(key.scale, c.scale);
    }
  }

  // The shipped-style map, then the player's keys for the throttle and the steering.
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::Input& input = Engine::Input::Of(world);
  // Apply returns the entries it skipped, so an empty result means that all five were bound.
  ASSERT_TRUE(PlayerInputMap::Apply(input, {{"Throttle", InputMapDevice::Keyboard, "W", 1},
                                            {"Throttle", InputMapDevice::Gamepad, "RightTrigger", 1},
                                            {"Steering", InputMapDevice::Keyboard, "A", -1},
                                            {"Steering", InputMapDevice::Keyboard, "D", 1},
                                            {"Brake", InputMapDevice::Keyboard, "S", 1}})
                  .empty());
  std::vector<InputMapBinding> keys(3);
  // The size of the vector has to match the number of texts, since each one is parsed into the
  // next slot.
  for (size_t i = 0; const char* text : {"Throttle:UpArrow", "Steering:-J", "Steering:L"})
    ASSERT_EQ(PlayerInputMap::ParseKey(text, keys[i++]), "");
  // Both steering keys go in with one call and both must work afterwards: the new keys replace
  // those of the whole action, not one key for another.
  PlayerInputMap::Rebind(input, keys);
  auto* keyboard = input.FindSource<Engine::KeyboardDevice>();
  auto* gamepad = input.FindSource<Engine::GamepadDevice>();
  ASSERT_TRUE(keyboard && gamepad);
  struct Press {
    std::vector<KeyCode> keys;
    float throttle, steering, brake;
  };
  for (const Press& p : {
           Press{{KeyCode::W}, 0, 0, 0},  // the shipped throttle key let go
           Press{{KeyCode::UpArrow}, 1, 0, 0}, Press{{KeyCode::A, KeyCode::D}, 0, 0, 0}, Press{{KeyCode::J}, 0, -1, 0},
           Press{{KeyCode::L}, 0, 1, 0}, Press{{KeyCode::S}, 0, 0, 1},  // an action not given keys keeps its own
       }) {
    // The keys of a row go down together and share one step, so the three axes are read from the
    // same frame.
    for (const KeyCode k : p.keys) keyboard->SetKey(k, true);
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Throttle"), p.throttle);
    EXPECT_FLOAT_EQ(input.GetAxis("Steering"), p.steering);
    EXPECT_FLOAT_EQ(input.GetAxis("Brake"), p.brake);
    // Let go before the next row, or a held key would still count in its axes. No extra step is
    // needed, because the next row steps before it reads.
    for (const KeyCode k : p.keys) keyboard->SetKey(k, false);
  }
  // The gamepad's throttle is not the keyboard's to take away.
  gamepad->SetAxis(Engine::GamepadAxis::RightTrigger, 1);
  world.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Throttle"), 1.0f);
}

// The content world with the controls and screens of the start created from their templates.
class ControlsWorld : public PlayerContentWorld {
 public:
  // The base class has built the content by the time this body runs. The controls and screens are
  // added to it, and one frame passes before a test looks at them.
  ControlsWorld() {
    Data::HeadlessGameStart::CreateControls(world);
    Data::HeadlessGameStart::CreateScreens(world);
    world.Step(kFrame);
  }
};

TEST(ControlsWiring, TheShippedInputMapBindsEveryActionAndItsKeysDrive) {
  ControlsWorld w;
  ASSERT_TRUE(w.report.Ok()) << w.report.ToString();
  const auto* map = Engine::Resources::Load<PlayerInputMap>(w.world, "InputManager");
  ASSERT_NE(map, nullptr);
  std::set<std::string> bound;
  // An action may have several bindings; the set folds them together, as one is enough for the
  // check that follows.
  for (const InputMapBinding& binding : map->bindings) bound.insert(binding.action);
  for (const auto& action : PlayerInputActions::All()) EXPECT_TRUE(bound.count(action.name)) << action.name;
  // Applied to a world of its own, so the entries are not bound a second time in the world whose
  // axes are read below.
  Engine::World scratch;
  EXPECT_TRUE(PlayerInputMap::Apply(Engine::Input::Of(scratch), map->bindings).empty()) << "every entry binds";

  Engine::Input& input = Engine::Input::Of(w.world);
  auto* keyboard = input.FindSource<Engine::KeyboardDevice>();
  auto* gamepad = input.FindSource<Engine::GamepadDevice>();
  ASSERT_TRUE(keyboard && gamepad);
  struct Case {
    KeyCode key;
    const char* action;
    float value;
  };
  // One key may drive two actions with different signs: S gives 1 on the brake and -1 on the
  // forward movement, so the driving and walking controls share their keys.
  for (const Case& c :
       {Case{KeyCode::W, "Throttle", 1}, Case{KeyCode::W, "MoveDeltaY", 1}, Case{KeyCode::S, "Brake", 1},
        Case{KeyCode::S, "MoveDeltaY", -1}, Case{KeyCode::A, "Steering", -1}, Case{KeyCode::D, "MoveDeltaX", 1},
        Case{KeyCode::Space, "Jump", 1}, Case{KeyCode::Escape, "Pause", 1}, Case{KeyCode::M, "Map", 1},
        Case{KeyCode::C, "ChangeCamera", 1}}) {
    SCOPED_TRACE(c.action);
    keyboard->SetKey(c.key, true);
    w.world.Step(PlayerContentWorld::kFrame);
    EXPECT_FLOAT_EQ(input.GetAxis(c.action), c.value);
    keyboard->SetKey(c.key, false);
    // The second step lets the release reach the axis. It must fall back to 0, which also gives
    // the next case a clean start.
    w.world.Step(PlayerContentWorld::kFrame);
    EXPECT_FLOAT_EQ(input.GetAxis(c.action), 0.0f);
  }
  gamepad->SetAxis(Engine::GamepadAxis::LeftTrigger, 0.6f);
  w.world.Step(PlayerContentWorld::kFrame);
  EXPECT_FLOAT_EQ(input.GetAxis("Brake"), 0.6f) << "a half-pressed trigger brakes half";
}

TEST(ControlsWiring, TheInputManagerReadsTheLiveScreensMapAndOptions) {
  ControlsWorld w;
  ASSERT_TRUE(w.report.Ok()) << w.report.ToString();
  // The tests ask this interface for its answers and change the screens behind it, so a stale or
  // copied value would show up as a mismatch.
  IInputScreens* screens = IInputScreens::Instance(w.world);
  ASSERT_NE(screens, nullptr);
  auto* interface = Interface::InterfaceManager::Instance();
  auto* map = Map::MapManager::Instance();
  ASSERT_TRUE(interface && map);

  EXPECT_FALSE(screens->InGamePlayScene()) << "the start is not the open world";
  EXPECT_FALSE(screens->InsideProperty());
  interface->SetLoadingScreenUp(true);
  EXPECT_TRUE(screens->LoadingInProgress());
  interface->SetLoadingScreenUp(false);
  EXPECT_FALSE(screens->LoadingInProgress());

  // The defaults are read before the options change, so the second pair of readings proves that
  // the new values come through.
  EXPECT_EQ(screens->ControlsMode(), 0) << "the buttons of a fresh installation";
  EXPECT_FLOAT_EQ(screens->Sensitivity(), 0.7f);
  auto* options = Interface::OptionsScreen::Instance();
  ASSERT_NE(options, nullptr);
  options->SelectControlsMode(1);
  options->SetSensitivity(2.5f);
  EXPECT_EQ(screens->ControlsMode(), 1);
  EXPECT_FLOAT_EQ(screens->Sensitivity(), 2.5f);

  ASSERT_FALSE(screens->BigMapVisible());
  // The toggle returns true both when it opens the map and when it closes it. The result does not
  // tell which happened, so the map's own flag is checked each time.
  EXPECT_TRUE(screens->ToggleBigMap());
  EXPECT_TRUE(map->bigMapIsActive);
  EXPECT_TRUE(screens->BigMapVisible());
  EXPECT_TRUE(screens->ToggleBigMap());
  EXPECT_FALSE(map->bigMapIsActive);
  auto* pause = Interface::PauseScreen::Instance();
  auto* photo = Interface::PhotoModeScreen::Instance();
  ASSERT_TRUE(pause && photo);
  // The call returns true although the menu stays closed, so its result must not be taken as a
  // sign that the menu is visible.
  EXPECT_TRUE(screens->TogglePauseMenu());
  EXPECT_FALSE(pause->IsVisible()) << "the pause menu opens only in the open world";
  // Shown directly, because the toggle would not open it in this scene.
  photo->Show();
  EXPECT_TRUE(screens->PhotoModeVisible());
  EXPECT_TRUE(screens->TogglePhotoCamera());
  EXPECT_FALSE(photo->IsVisible()) << "outside the open world the toggle only closes";
  EXPECT_FALSE(screens->PhotoModeVisible());
}

TEST(ControlsWiring, SlowMotionCamerasAndWarningsReachTheirSeams) {
  ControlsWorld w;
  ASSERT_TRUE(w.report.Ok()) << w.report.ToString();
  auto* input = PlayerInputManager::Instance(w.world);
  ASSERT_NE(input, nullptr);
  auto* slowMotion = Vehicles::ISlowMotionSource::Instance(w.world);
  ASSERT_NE(slowMotion, nullptr);
  int asked = 0;
  // Only switching on is counted, so a signal to switch off would not raise the number.
  slowMotion->OnSlowMotion().Add([&asked](bool on) { asked += on ? 1 : 0; });
  input->SlowMotion();
  EXPECT_EQ(asked, 1) << "the input manager's button reaches the car scene";

  auto* cameras = Cameras::ICameraScreens::Instance(w.world);
  ASSERT_NE(cameras, nullptr);
  // Set on the interface manager and read back through the cameras' interface, to show that both
  // work on the same value.
  Interface::InterfaceManager::Instance()->fieldOfViewCorrection = 7;
  EXPECT_FLOAT_EQ(cameras->FieldOfViewCorrection(), 7.0f);
  // The options of a fresh installation: 30 frames a second, the High level's draw distance.
  EXPECT_EQ(cameras->FpsSettings(), 0);
  EXPECT_FLOAT_EQ(cameras->DrawDistance(), 800.0f);

  // Looked up by the interface the cars use, not by the type of the bar that answers it.
  auto* notices = w.world.Single<Managers::ICarNotices>();
  ASSERT_NE(notices, nullptr) << "the notification bar answers the cars' warnings";
  auto* bar = Interface::NotificationUi::Instance();
  ASSERT_NE(bar, nullptr);
  // An empty bar beforehand makes the single entry afterwards the warning sent by this test.
  ASSERT_TRUE(bar->warnings.empty());
  notices->ShowWarning(Managers::NotificationLabelType::HighDamage);
  ASSERT_EQ(bar->warnings.size(), 1u);
  EXPECT_TRUE(bar->warnings.front()) << "the warning is on the bar";

  const auto* audio = Audio::AudioManager::Instance(w.world);
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->audioListener) << "the template's listener is bound";
}

TEST(ControlsWiring, TheCameraReadsTheSpawnedPlayerAndCar) {
  ControlsWorld w;
  ASSERT_TRUE(w.report.Ok()) << w.report.ToString();
  w.StartSinglePlayer();
  // Car and character do not have to appear in the same frame, so the wait ends only when both are
  // there.
  ASSERT_TRUE(w.StepUntil([&w] { return w.cars.size() == 1 && w.controller.character; }));
  Engine::GameObject* camera = Engine::GameObject::Create(w.world, "Rig");
  // This component is what answers the lookup on the next line, so it has to be added first.
  camera->AddComponent<Bindings::GameCameraPlayer>();
  const auto* player = Cameras::ICameraPlayer::Instance(w.world);
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->IsCameraReady());
  EXPECT_NE(player->CharacterCameraTarget(), nullptr);
  EXPECT_EQ(player->PassengingVehicle(), nullptr) << "on foot at the spawn";
  // Compared with the player manager's own values, so the camera is held to what the manager has
  // now and not to fixed numbers.
  EXPECT_EQ(player->CurrentVehicleData(), w.players->currentVehicleData);
  EXPECT_EQ(player->CameraOcclusionMask(), w.players->cameraOcclusionMask);
  Cameras::CameraCarReadings car;
  // ReadCar fills the caller's struct and returns whether it could, so the readings count only
  // after a true result.
  ASSERT_TRUE(player->ReadCar(car));
  EXPECT_NE(car.cameraTarget, nullptr);
  EXPECT_GE(car.speed, 0.0f);

  // No step follows the reset: the same component has to notice at its next call that the
  // character is gone. This comes last because the readings above need the character.
  w.controller.character.Reset();
  EXPECT_FALSE(player->IsCameraReady()) << "no character, no camera";
  EXPECT_EQ(player->CharacterCameraTarget(), nullptr);
}

TEST(ControlsWiring, TheSpawnedPlayersCarTakesItsPedalsAndSteeringFromTheKeys) {
  ControlsWorld w;
  ASSERT_TRUE(w.report.Ok()) << w.report.ToString();
  w.StartSinglePlayer();
  // Waits for the handler as well as the car, because the next line goes through it to reach the
  // controller on the same object.
  ASSERT_TRUE(w.StepUntil([&w] { return w.cars.size() == 1 && w.players->CurrentVehicleHandler(); }));
  auto* car = w.players->CurrentVehicleHandler()->GetGameObject().GetComponent<Engine::VehicleController>();
  ASSERT_NE(car, nullptr);
  auto* keyboard = Engine::Input::Of(w.world).FindSource<Engine::KeyboardDevice>();
  ASSERT_NE(keyboard, nullptr);
  auto* scenes = Managers::SceneLoaderManager::Instance();
  // A scene manager is created only if the world has none, so an existing one is used and not
  // doubled.
  if (!scenes) scenes = Engine::GameObject::Create(w.world, "Scenes")->AddComponent<Managers::SceneLoaderManager>();
  scenes->currentActiveScene = Managers::ActiveScene::GamePlay;  // the car is driven in the open world
  keyboard->SetKey(KeyCode::W, true);
  keyboard->SetKey(KeyCode::D, true);
  w.world.Step(PlayerContentWorld::kFrame);
  // Copied after a single frame, so all three checks see the same inputs.
  const Engine::VehicleInputs in = car->inputs;
  EXPECT_FLOAT_EQ(in.throttle, 1);
  // Only the direction of the steering is checked, with D turning to the positive side, while the
  // throttle must already be full after one frame.
  EXPECT_GT(in.steer, 0);
  EXPECT_FLOAT_EQ(in.brake, 0);
}

}  // namespace
}  // namespace GameAssets::Scripts::Input
