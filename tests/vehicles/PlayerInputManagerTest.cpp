/*
 * Steps a small world by hand and checks how key, stick, touch, tilt and mouse input turns into
 * car inputs, view motion, toggles, events and screen calls. A test sets a device, runs a frame so
 * that the manager reads the bound actions, and then looks at the manager or at the calls recorded
 * by the fake screens. The flags on those screens (loading, big map, open UI, home and others)
 * decide what the manager reads and how it scales it. Device and flag settings stay until they are
 * changed, so later parts of a test build on keys still held from earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleLights.h"
#include "support/FakeGameplayScreens.h"
#include "ui/input/PlayerCarInput.h"
#include "ui/input/PlayerInputActions.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Input {
namespace {

using A = PlayerInputActions;
using Engine::GamepadAxis;
using Engine::KeyCode;

// The player's devices on a keyboard, a gamepad, the touch controls and the tilt sensor, with the
// input manager and the screens it reads. One frame is one physics step.
struct InputWorld : ::testing::Test {
  static constexpr float kFrame = 0.02f;
  // The order of these members matters: the scope and the input are made from the world, and the
  // devices are added to that input.
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::Input& input = Engine::Input::Of(world);
  Engine::KeyboardDevice& keys = input.AddSource<Engine::KeyboardDevice>();
  Engine::GamepadDevice& pad = input.AddSource<Engine::GamepadDevice>();
  Engine::TouchController& touch = input.AddSource<Engine::TouchController>();
  Engine::TiltSensor& tilt = input.AddSource<Engine::TiltSensor>();
  FakeGameplayScreens* screens = nullptr;
  PlayerInputManager* manager = nullptr;

  InputWorld() {
    // The physics step is set to the same length as a Frame. With another value a Frame could run
    // no step or several, and the frame counts in the tests would no longer fit.
    world.GetTime().fixedDeltaTime = kFrame;
    A::Register(input);
    const std::vector<std::pair<KeyCode, const char*>> keyMap = {{KeyCode::W, A::Throttle},
                                                                 {KeyCode::S, A::Brake},
                                                                 {KeyCode::Space, A::Handbrake},
                                                                 {KeyCode::N, A::NOS},
                                                                 {KeyCode::B, A::LookBack},
                                                                 {KeyCode::Escape, A::Pause},
                                                                 {KeyCode::P, A::PhotoCamera},
                                                                 {KeyCode::R, A::ResetPosition},
                                                                 {KeyCode::C, A::ChangeCamera},
                                                                 {KeyCode::LeftShift, A::Sprint},
                                                                 {KeyCode::E, A::Activate},
                                                                 {KeyCode::M, A::Map},
                                                                 {KeyCode::J, A::Jump},
                                                                 {KeyCode::D, A::MoveDeltaX},
                                                                 {KeyCode::L, A::LeftMouseButton},
                                                                 {KeyCode::RightArrow, A::Steering}};
    for (const auto& [key, action] : keyMap) keys.BindKey(key, action);
    pad.BindAxis(GamepadAxis::RightX, A::ViewDeltaX);
    pad.BindAxis(GamepadAxis::RightY, A::ViewDeltaY);
    pad.BindAxis(GamepadAxis::LeftX, A::Steering);
    // Axis 9 carries the sideways tilt and is the one bound to an action. The tilt test reads axes
    // 10 and 11 straight from the touch controller.
    touch.BindAxis(9, A::TiltHorizontal);
    screens = Engine::GameObject::Create(world, "Screens")->AddComponent<FakeGameplayScreens>();
    manager = Engine::GameObject::Create(world, "PlayerInputManager")->AddComponent<PlayerInputManager>();
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // Takes two frames, one with the key down and one with it up, so actions that answer to the
  // press and those that answer to the release both get their chance. The key is left up.
  void Tap(KeyCode key) {
    keys.SetKey(key, true);
    Frame();
    keys.SetKey(key, false);
    Frame();
  }
};

TEST_F(InputWorld, TiltModeSteersByTheSidewaysAccelerationUnclamped) {
  screens->controlsMode = 1;
  tilt.SetAcceleration({0.3f, -0.8f, 0.5f});
  Frame(2);
  // 0.3 of sideways acceleration times 4.5 is 1.35. A clamp to the usual range of -1 to 1 would
  // give 1 here.
  EXPECT_FLOAT_EQ(manager->CarInputs().steer, 1.35f);
  EXPECT_EQ(manager->acceleration, (Engine::Vector3{0.3f, -0.8f, 0.5f}));
  EXPECT_FLOAT_EQ(touch.Axis(10), -0.8f);
  EXPECT_FLOAT_EQ(touch.Axis(11), 0.5f);

  // In button mode the tilt is neither written nor read: the steering axis steers.
  screens->controlsMode = 0;
  tilt.SetAcceleration({0.9f, 0, 0});
  // The stick and the sensor now disagree on purpose: -0.4 in the steering shows that the stick
  // was used, and axis 9 still at the old 0.3 shows that the new 0.9 was not copied.
  pad.SetAxis(GamepadAxis::LeftX, -0.4f);
  Frame(2);
  EXPECT_FLOAT_EQ(manager->CarInputs().steer, -0.4f);
  EXPECT_FLOAT_EQ(touch.Axis(9), 0.3f);
}

TEST_F(InputWorld, GamepadViewDeltaIsDoubledThenScaledBySensitivityOrByTheBigMap) {
  struct Case {
    const char* name;
    bool bigMap;
    bool photo;
    bool gamePlay;
    float expected;
  };
  const Case cases[] = {
      {"driving: sensitivity", false, false, true, 0.7f},
      {"big map: 1.5 whatever the sensitivity", true, false, true, 1.5f},
      {"big map in the menu", true, false, false, 1.5f},
      {"photo mode: sensitivity", false, true, true, 0.7f},
      {"menu: the physics step's value", false, false, false, 0.7f},
  };
  // A sensitivity of 0.7 keeps the outcomes apart: 1.0 x 0.7 = 0.7 when driving and 1.0 x 1.5 =
  // 1.5 on the big map, while applying both factors would give 1.05.
  screens->sensitivity = 0.7f;  // the stick's 0.5 reads 1.0 on a gamepad
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screens->bigMap = c.bigMap;
    screens->photoMode = c.photo;
    screens->gamePlayScene = c.gamePlay;
    pad.SetAxis(GamepadAxis::RightX, 0.5f);
    Frame(2);
    EXPECT_EQ(manager->currentControllerType, Engine::ControllerKind::Joystick);
    EXPECT_FLOAT_EQ(manager->ViewDelta().x, c.expected);
  }
  // The keyboard's steering is action 9, which names the device when both are in use.
  keys.SetKey(KeyCode::RightArrow, true);
  Frame();
  EXPECT_EQ(manager->currentControllerType, Engine::ControllerKind::Keyboard);
}

// What the camera rig takes of the view input, summed over the physics steps it runs in.
struct ViewDeltaProbe : Engine::Behaviour {
  // Has to be set before the world is stepped, because FixedUpdate uses it without a check.
  const PlayerInputManager* manager = nullptr;
  Engine::Vector2 sum;
  // Adding up once per physics step exposes both errors: motion handed to two steps is counted
  // twice, and motion lost in a frame without a step is missing from the sum.
  void FixedUpdate() override { sum = sum + manager->ViewDelta(); }
};

// The mouse's motion reaches the physics steps whole at any frame rate: a frame that runs no step
// keeps its motion for the next one, and a frame that runs two hands it to one of them only.
TEST_F(InputWorld, MouseMotionReachesThePhysicsStepsWholeAtAnyFrameRate) {
  auto& mouse = input.AddSource<Engine::MouseDevice>();
  mouse.Bind(Engine::MouseDevice::DeltaX, A::ViewDeltaX);
  mouse.Bind(Engine::MouseDevice::DeltaY, A::ViewDeltaY);
  screens->sensitivity = 0.5f;
  struct Case {
    const char* name;
    float frame;  // seconds, against the 0.02 s physics step
  };
  // The frames last 0.02, 0.01, 0.05 and 0.014 s. At 0.01 s about every other frame runs no
  // physics step; at 0.05 s a frame runs two or three.
  for (const Case& c : {Case{"as fast as the steps", kFrame}, Case{"twice as fast", kFrame / 2},
                        Case{"two and a half steps a frame", kFrame * 2.5f}, Case{"uneven", kFrame * 0.7f}}) {
    SCOPED_TRACE(c.name);
    auto* probe = Engine::GameObject::Create(world, "Probe")->AddComponent<ViewDeltaProbe>();
    probe->manager = manager;
    float x = 0;
    // Forty moves of 10 by 5 end at (400, 200). Unlike the stick, the mouse is not doubled, so at
    // a sensitivity of 0.5 the sums are 200 and 100.
    for (int i = 0; i < 40; ++i) {
      x += 10;
      mouse.MoveTo({x, 0.5f * x});
      world.Step(c.frame);
    }
    Frame(3);  // the motion stops: what is left reaches the rig
    EXPECT_NEAR(probe->sum.x, 400 * 0.5f, 1e-3f);
    EXPECT_NEAR(probe->sum.y, 200 * 0.5f, 1e-3f);
    Engine::Destroy(&probe->GetGameObject());
    // Moving back to the origin is itself a motion of (-400, -200). The three frames use it up
    // while no probe is listening, so it doesn't leak into the next case.
    mouse.MoveTo({0, 0});
    Frame(3);
  }
}

TEST_F(InputWorld, BlockedInputKeepsSteeringAndPauseLiveAndHoldsTheRest) {
  int cameraChanges = 0;
  manager->OnChangeCamera.Add([&] { ++cameraChanges; });
  keys.SetKey(KeyCode::W, true);
  keys.SetKey(KeyCode::B, true);
  keys.SetKey(KeyCode::D, true);
  Frame(2);
  // The block comes after two frames with the keys down, so the manager already holds 1 for
  // throttle and move and true for looking back. Those are the values that must survive the
  // releases below.
  manager->SetBlockInput(true);
  keys.SetKey(KeyCode::W, false);
  keys.SetKey(KeyCode::B, false);
  keys.SetKey(KeyCode::D, false);
  keys.SetKey(KeyCode::S, true);
  pad.SetAxis(GamepadAxis::LeftX, 0.6f);
  Frame(2);
  EXPECT_FLOAT_EQ(manager->CarInputs().steer, 0.6f);
  // Blocking freezes the last values instead of clearing them: W is up but the throttle stays 1,
  // and S is down but the brake stays 0.
  EXPECT_FLOAT_EQ(manager->CarInputs().throttle, 1);
  EXPECT_FLOAT_EQ(manager->CarInputs().brake, 0);
  EXPECT_TRUE(manager->LookBack());
  EXPECT_FLOAT_EQ(manager->MoveDelta().x, 1);

  for (KeyCode key : {KeyCode::P, KeyCode::R, KeyCode::C, KeyCode::LeftShift}) Tap(key);
  // E stays down through the end of the block. That is why Activate turns true one frame after the
  // unblocking without a new press.
  keys.SetKey(KeyCode::E, true);
  Frame();
  EXPECT_EQ(screens->Count("Photo"), 0u);
  EXPECT_EQ(screens->Count("ResetCar"), 0u);
  EXPECT_EQ(cameraChanges, 0);
  EXPECT_FALSE(manager->Sprint());
  EXPECT_FALSE(manager->Activate());
  Tap(KeyCode::Escape);
  EXPECT_EQ(screens->Count("Pause"), 1u);

  manager->SetBlockInput(false);
  Frame();
  EXPECT_TRUE(manager->Activate());
  EXPECT_FLOAT_EQ(manager->CarInputs().throttle, 0);
  EXPECT_FLOAT_EQ(manager->CarInputs().brake, 1);
  // The taps made during the block were dropped, not queued: after one fresh tap of each key every
  // count is exactly 1.
  for (KeyCode key : {KeyCode::P, KeyCode::R, KeyCode::C}) Tap(key);
  EXPECT_EQ(screens->Count("Photo"), 1u);
  EXPECT_EQ(screens->Count("ResetCar"), 1u);
  EXPECT_EQ(cameraChanges, 1);
}

TEST_F(InputWorld, SprintFlipsOnReleaseAndAHomeSwitchesItOff) {
  keys.SetKey(KeyCode::LeftShift, true);
  Frame(3);
  EXPECT_FALSE(manager->Sprint()) << "holding changes nothing";
  keys.SetKey(KeyCode::LeftShift, false);
  Frame();
  EXPECT_TRUE(manager->Sprint());
  Tap(KeyCode::LeftShift);
  EXPECT_FALSE(manager->Sprint());
  Tap(KeyCode::LeftShift);
  EXPECT_TRUE(manager->Sprint());

  // Being inside a home clears the stored toggle itself, not just the answer of Sprint(). Sprint
  // therefore stays off after leaving, until the next release of the key turns it on.
  screens->insideProperty = true;
  Frame();
  EXPECT_FALSE(manager->Sprint());
  EXPECT_FALSE(manager->toggleSprint);
  Tap(KeyCode::LeftShift);
  EXPECT_FALSE(manager->Sprint()) << "releases inside a home are ignored";
  screens->insideProperty = false;
  Frame();
  EXPECT_FALSE(manager->Sprint());
  Tap(KeyCode::LeftShift);
  EXPECT_TRUE(manager->Sprint());

  // An open screen keeps the toggle and the activate button as they were.
  keys.SetKey(KeyCode::E, true);
  Frame();
  screens->activeUi = true;
  // Both changes happen while a screen is open: the release of E would clear Activate and the tap
  // would flip Sprint, yet both keep their value.
  keys.SetKey(KeyCode::E, false);
  Tap(KeyCode::LeftShift);
  EXPECT_TRUE(manager->Sprint());
  EXPECT_TRUE(manager->Activate());
}

TEST_F(InputWorld, NothingIsReadWhileLoadingAndOnlyMapAndViewOutsideTheOpenWorld) {
  screens->loading = true;
  // W, L and the stick stay as set here for the rest of the test, so the later checks tell which
  // of them is read once loading has ended.
  keys.SetKey(KeyCode::W, true);
  keys.SetKey(KeyCode::L, true);
  pad.SetAxis(GamepadAxis::RightX, 0.25f);
  Tap(KeyCode::M);
  Tap(KeyCode::Escape);
  EXPECT_TRUE(screens->calls.empty());
  EXPECT_FLOAT_EQ(manager->CarInputs().throttle, 0);
  EXPECT_FALSE(manager->LeftMouseButton());
  EXPECT_FLOAT_EQ(manager->ViewDelta().x, 0);

  screens->loading = false;
  screens->gamePlayScene = false;
  Tap(KeyCode::M);
  Tap(KeyCode::Escape);
  Tap(KeyCode::LeftShift);
  EXPECT_EQ(screens->calls, (std::vector<std::string>{"Map"}));
  // With the big map off, the view takes the sensitivity and not the factor 1.5. The stick's 0.25
  // doubles to 0.5 and stays 0.5, so the fake's starting sensitivity has no effect.
  screens->bigMap = false;
  Frame();
  EXPECT_TRUE(manager->LeftMouseButton());
  EXPECT_FLOAT_EQ(manager->ViewDelta().x, 0.5f);
  EXPECT_FLOAT_EQ(manager->CarInputs().throttle, 0);
  EXPECT_FALSE(manager->Sprint());

  // Missing screens: the buttons do nothing.
  screens->gamePlayScene = true;
  screens->screensExist = false;
  Tap(KeyCode::M);
  Tap(KeyCode::Escape);
  // Still 1, the Map call from before: neither tap added a call although the open world is active
  // again.
  EXPECT_EQ(screens->calls.size(), 1u);
}

TEST_F(InputWorld, CarButtonsRaiseTheirEventsAndThePointerQueriesStayEmpty) {
  std::vector<std::string> raised;
  manager->OnStartStopEngine.Add([&] { raised.emplace_back("Engine"); });
  manager->OnNGear.Add([&](bool state) { raised.emplace_back(state ? "N on" : "N off"); });
  manager->OnSlowMotion.Add([&](bool state) { raised.emplace_back(state ? "Slow on" : "Slow off"); });
  manager->OnGearShiftDown.Add([&] { raised.emplace_back("Down"); });
  manager->StartStopEngine();
  manager->NGear();
  manager->SlowMotion();
  manager->GearShiftDown();
  manager->Record();  // nobody listens
  // The order of the calls is kept, and the first call of NGear and SlowMotion passes true. Record
  // has no listener, so it must simply return.
  EXPECT_EQ(raised, (std::vector<std::string>{"Engine", "N on", "Slow on", "Down"}));
  pad.SetAxis(GamepadAxis::RightX, 1);
  Frame();
  EXPECT_EQ(manager->PointerPosition(), Engine::Vector3::zero);
  EXPECT_FALSE(manager->TouchDetected());
}

TEST_F(InputWorld, ATapOnEmptySpaceSelectsThePreviousControlAgain) {
  Engine::EventSystem& events = Engine::EventSystem::Of(world);
  auto makeButton = [&](const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->AddComponent<Engine::Button>();
    return go;
  };
  Engine::GameObject* first = makeButton("First");
  Engine::GameObject* second = makeButton("Second");
  manager->SetNewSelection(first);
  Frame();
  // Changed in the event system and not through the manager, which has to pick up the new control
  // on its next frame.
  events.SetSelectedGameObject(second);  // the player moved on
  Frame();
  EXPECT_EQ(manager->Selected(), second);
  events.SetSelectedGameObject(nullptr);
  Frame();
  // The manager goes back to the control selected last, not to the first one given through
  // SetNewSelection.
  EXPECT_EQ(events.CurrentSelectedGameObject(), second);
  EXPECT_EQ(manager->Selected(), second);
}

TEST_F(InputWorld, ALaterManagerRemovesItself) {
  // A Ref and not a plain pointer, since the object is destroyed during the test: the Ref then
  // reads as empty, while a plain pointer would dangle.
  Engine::Ref<Engine::GameObject> second = Engine::GameObject::Create(world, "Second");
  second->AddComponent<PlayerInputManager>();
  Frame();
  EXPECT_EQ(PlayerInputManager::Instance(world), manager);
  EXPECT_FALSE(second) << "the duplicate's object is gone";
}

TEST_F(InputWorld, APlayerCarReadsThePedalsAndHearsTheCarButtonsWhileEnabled) {
  Engine::GameObject* go = Engine::GameObject::Create(world, "PlayerCar");
  // Kept inactive while it is put together, so the components wake only after all of them are
  // attached and the drivetrain is set.
  go->SetActive(false);
  go->AddComponent<Engine::Rigidbody>();
  auto* car = go->AddComponent<Engine::VehicleController>();
  // No start time and no shift delay: the engine and gear checks below follow their calls without
  // a frame in between. The four gears give the upshift somewhere to go.
  car->drivetrain.engineStartTime = 0;
  car->drivetrain.gearShiftingDelay = 0;
  car->drivetrain.gears.resize(4);
  auto* lights = go->AddComponent<Engine::VehicleLights>();
  auto* binding = go->AddComponent<PlayerCarInput>();
  go->SetActive(true);
  keys.SetKey(KeyCode::W, true);
  keys.SetKey(KeyCode::Space, true);
  pad.SetAxis(GamepadAxis::LeftX, -0.5f);
  Frame(2);
  const Engine::VehicleInputs in = car->inputs;
  EXPECT_FLOAT_EQ(in.throttle, 1);
  EXPECT_FLOAT_EQ(in.handbrake, 1);
  EXPECT_FLOAT_EQ(in.steer, -0.5f);
  EXPECT_FLOAT_EQ(in.brake, 0);

  manager->StartStopEngine();
  EXPECT_TRUE(car->EngineRunning());
  manager->LowBeamLights();
  manager->IndicatorLeft();
  EXPECT_TRUE(lights->lowBeamHeadLightsOn);
  EXPECT_EQ(lights->indicators, Engine::IndicatorMode::Left);
  manager->IndicatorLeft();
  EXPECT_EQ(lights->indicators, Engine::IndicatorMode::Off);
  manager->GearShiftUp();
  // Kept before NGear changes the gear. That it differs from 0 proves that the 0 after NGear is a
  // real change and not the starting state.
  const int32_t up = car->CurrentGear();
  manager->NGear();
  EXPECT_EQ(car->CurrentGear(), 0);
  EXPECT_NE(up, 0);
  manager->StartStopEngine();
  EXPECT_FALSE(car->EngineRunning());

  binding->SetEnabled(false);
  // W is still down, so a binding that went on writing would bring the throttle back to 1 within
  // the next frame.
  car->inputs = {};
  Frame();
  EXPECT_FLOAT_EQ(car->inputs.throttle, 0) << "a disabled binding writes no input";
  // The engine was stopped just before the binding was disabled, so a call that still got through
  // would start it and show.
  manager->StartStopEngine();
  manager->HighBeamLights();
  EXPECT_FALSE(car->EngineRunning()) << "a disabled binding hears nothing";
  EXPECT_FALSE(lights->highBeamHeadLightsOn);
}

}  // namespace
}  // namespace GameAssets::Scripts::Input
