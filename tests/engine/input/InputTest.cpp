/*
 * Exercises the path from devices to named actions: a test registers actions on its world's Input,
 * adds sources, binds their controls and changes device state. That state reaches the actions when
 * the world steps, so every check of a changed control follows a Step. Press and release edges
 * last for one update, while held buttons keep reading as held. Each test builds its own World, so
 * no bindings or states leak between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

namespace Engine {
namespace {

// Reads the actions in its frame hook, as the game's input manager does.
struct Reader : Behaviour {
  // One entry per frame, so the log shows both what was read and in which frame.
  std::vector<std::string> log;
  void Update() override {
    Input& in = Input::Of(GetWorld());
    std::string s;
    if (in.GetButtonDown("Jump")) s += "down ";
    if (in.GetButton("Jump")) s += "held ";
    if (in.GetButtonUp("Jump")) s += "up ";
    // The cast drops the fraction, so tenths become whole digits: 0.5 logs as 5 and 1 as 10.
    s += std::to_string(static_cast<int>(in.GetAxis("Throttle") * 10));
    log.push_back(s);
  }
};

TEST(Input, ScriptedFramesDriveActionsFrameByFrame) {
  World world;
  Input& in = Input::Of(world);
  in.AddAction("Jump", InputActionType::Button);
  in.AddAction("Throttle", InputActionType::Axis);
  auto& script = in.AddSource<ScriptedInputSource>();
  script.AddFrame({{"Throttle", 0.5f}});
  // The count repeats the frame, so Jump is held over two updates but gives a down edge only in
  // the first.
  script.AddFrames({{"Jump", 1}, {"Throttle", 1}}, 2);
  script.AddFrame({{"Throttle", 0.2f}});
  auto* reader = GameObject::Create(world, "Player")->AddComponent<Reader>();
  // One step more than the four scripted frames: past the end the script feeds nothing, and
  // Throttle reads 0. Jump is missing from the fourth frame, which is what releases it there.
  world.StepFrames(5, 1.0f / 60);
  EXPECT_EQ(reader->log, (std::vector<std::string>{"5", "down held 10", "held 10", "up 2", "0"}));
  EXPECT_TRUE(script.Finished());
}

TEST(Input, FramesWithoutReadersStillCount) {
  World world;
  Input& in = Input::Of(world);
  in.AddAction("Jump", InputActionType::Button);
  auto& script = in.AddSource<ScriptedInputSource>();
  script.AddFrame({{"Jump", 1}});
  script.AddFrame({{"Jump", 1}});
  world.StepFrames(2, 0.1f);  // nobody reads: the press happened two frames ago
  // The script has run out, so this step releases Jump. If unread frames did not count, the read
  // below would still find the press.
  world.Step(0.1f);
  EXPECT_FALSE(in.GetButtonDown("Jump"));
  EXPECT_TRUE(in.GetButtonUp("Jump"));
}

TEST(Input, DevicesFeedTheSameActionsAndReportTheirKind) {
  World world;
  Input& in = Input::Of(world);
  // The last argument is the action's number, by which CurrentSourceKinds can look it up as well
  // as by name.
  in.AddAction("Steering", InputActionType::Axis, 9);
  in.AddAction("Pause", InputActionType::Button, 1);
  auto& keys = in.AddSource<KeyboardDevice>();
  keys.BindKey(KeyCode::A, "Steering", -1);
  keys.BindKey(KeyCode::D, "Steering", 1);
  keys.BindKey(KeyCode::Escape, "Pause");
  auto& pad = in.AddSource<GamepadDevice>();
  pad.BindAxis(GamepadAxis::LeftX, "Steering");
  auto& touch = in.AddSource<TouchController>();
  touch.BindAxis(9, "Steering", 4.5f);

  keys.SetKey(KeyCode::A, true);
  keys.SetKey(KeyCode::D, true);  // both keys cancel out
  pad.SetAxis(GamepadAxis::LeftX, 0.3f);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(in.GetAxis("Steering"), 0.3f);
  // The keyboard sums to -1 + 1 = 0, so it does not count as a current source although two of its
  // keys are down.
  EXPECT_EQ(in.CurrentSourceKinds(9), (std::vector<ControllerKind>{ControllerKind::Joystick}));
  EXPECT_TRUE(in.CurrentSourceKinds(1).empty());

  // Tilt mode writes the sensor into the touch axes before each update; the strongest wins.
  auto& tilt = in.AddSource<TiltSensor>();
  tilt.SetAcceleration({0.3f, 0, -1});
  // The hook runs inside Step before the actions are computed, so the tilt value takes effect in
  // the same update.
  in.beforeUpdate.Add([&] { touch.SetAxis(9, in.Acceleration().x); });
  keys.SetKey(KeyCode::Escape, true);
  world.Step(0.02f);
  // The touch axis gives 0.3 * 4.5 = 1.35, which beats the pad's 0.3. The two are not added, and
  // the result is not clamped to 1.
  EXPECT_NEAR(in.GetAxis("Steering"), 1.35f, 1e-5f);
  // Both sources are listed since both are active, even though only the stronger one sets the
  // value.
  EXPECT_EQ(in.CurrentSourceKinds("Steering"),
            (std::vector<ControllerKind>{ControllerKind::Joystick, ControllerKind::Custom}));
  EXPECT_TRUE(in.GetButtonDown("Pause"));
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(in.CurrentSourceKinds(1), (std::vector<ControllerKind>{ControllerKind::Keyboard}));
}

TEST(Input, MouseButtonsAndMotion) {
  World world;
  Input& in = Input::Of(world);
  in.AddAction("ViewDeltaX", InputActionType::Axis);
  auto& mouse = in.AddSource<MouseDevice>();
  mouse.Bind(MouseDevice::DeltaX, "ViewDeltaX", 0.1f);
  // The pointer starts at the origin and moves add up until the update: 100 + 30 = 130 across,
  // times the scale 0.1, gives 13.
  mouse.MoveTo({100, 50});
  mouse.MoveTo({130, 50});
  mouse.SetButton(0, true);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(in.GetAxis("ViewDeltaX"), 13.0f);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_EQ(in.MousePosition(), Vector2(130, 50));
  world.Step(0.02f);  // motion is per update
  EXPECT_FLOAT_EQ(in.GetAxis("ViewDeltaX"), 0.0f);
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_FALSE(in.GetMouseButtonDown(0));
}

// A key, mouse button or pad button pressed and let go between two updates (a quick tap at a low
// frame rate) reads pressed for one update and released in the next; an axis has no such memory.
TEST(Input, ATapBetweenTwoUpdatesIsSeenForOneUpdate) {
  World world;
  Input& in = Input::Of(world);
  in.AddAction("Activate", InputActionType::Button);
  in.AddAction("Steering", InputActionType::Axis);
  auto& keys = in.AddSource<KeyboardDevice>();
  keys.BindKey(KeyCode::F, "Activate");
  auto& mouse = in.AddSource<MouseDevice>();
  mouse.Bind(0, "Activate");
  auto& pad = in.AddSource<GamepadDevice>();
  pad.BindButton(GamepadButton::West, "Activate");
  pad.BindAxis(GamepadAxis::LeftX, "Steering");
  // All three controls drive the same action, so one set of checks serves each device.
  const std::vector<std::function<void(bool)>> taps = {
      [&](bool down) { keys.SetKey(KeyCode::F, down); },
      [&](bool down) { mouse.SetButton(0, down); },
      [&](bool down) { pad.SetButton(GamepadButton::West, down); },
  };
  for (size_t i = 0; i < taps.size(); ++i) {
    SCOPED_TRACE("device " + std::to_string(i));
    // Press and release both happen before the step, so the final state alone would show nothing;
    // the press has to be remembered.
    taps[i](true);
    taps[i](false);
    world.Step(0.1f);
    EXPECT_TRUE(in.GetButtonDown("Activate"));
    EXPECT_TRUE(in.GetButton("Activate"));
    world.Step(0.1f);
    EXPECT_TRUE(in.GetButtonUp("Activate"));
    EXPECT_FALSE(in.GetButton("Activate"));
    // The third step clears the release edge, so the next device starts from a quiet action.
    world.Step(0.1f);
    EXPECT_FALSE(in.GetButtonUp("Activate"));
  }
  // A held key repeating its press is no new tap: let go, it reads released at once.
  keys.SetKey(KeyCode::F, true);
  // This update already reports the press, so the repeat that follows must not be remembered as
  // another tap.
  world.Step(0.1f);
  keys.SetKey(KeyCode::F, true);
  keys.SetKey(KeyCode::F, false);
  world.Step(0.1f);
  EXPECT_TRUE(in.GetButtonUp("Activate"));
  // The axis keeps only its latest value: 0.9 is overwritten before the step and is never seen.
  pad.SetAxis(GamepadAxis::LeftX, 0.9f);
  pad.SetAxis(GamepadAxis::LeftX, 0);
  world.Step(0.1f);
  EXPECT_FLOAT_EQ(in.GetAxis("Steering"), 0.0f);
}

TEST(Input, UnknownActionsReadNeutralAndAreReportedOnce) {
  World world;
  Input& in = Input::Of(world);
  // Must exist before the first unknown read, or the one error would be logged uncaptured.
  LogCapture capture;
  EXPECT_FALSE(in.GetButton("Nope"));
  EXPECT_EQ(in.GetAxis("Nope"), 0.0f);
  // Two reads through different getters share a single report, so polling a misspelled name each
  // frame does not flood the log.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  in.AddAction("Jump", InputActionType::Button);
  EXPECT_THROW(in.AddAction("Jump", InputActionType::Button), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
