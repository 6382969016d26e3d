// The player's configured car driven through the real wiring: the keys, the input manager, the
// car's player input and the car handler, on the flat track with the clock stepped by hand.
#include <gtest/gtest.h>

#include "CarTestKit.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "support/FakeGameplayScreens.h"
#include "ui/input/PlayerCarInput.h"
#include "ui/input/PlayerInputActions.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Vehicles::test {
namespace {

using A = Input::PlayerInputActions;
using Engine::KeyCode;

struct PlayerCarOnTrack : ::testing::Test {
  CarTestKit kit;
  Engine::Input& input = Engine::Input::Of(kit.world);
  Engine::KeyboardDevice& keys = input.AddSource<Engine::KeyboardDevice>();
  TestSupport::ConfiguredCar car;

  PlayerCarOnTrack() {
    A::Register(input);
    keys.BindKey(KeyCode::W, A::Throttle);
    keys.BindKey(KeyCode::S, A::Brake);
    keys.BindKey(KeyCode::RightArrow, A::Steering);
    Engine::GameObject::Create(kit.world, "Screens")->AddComponent<::FakeGameplayScreens>();
    Engine::GameObject::Create(kit.world, "PlayerInputManager")->AddComponent<Input::PlayerInputManager>();
    car = kit.Car(true);
    car.object->AddComponent<Input::PlayerCarInput>();
    car.handler->EnableVehicleControl(true, true, false);
  }
};

TEST_F(PlayerCarOnTrack, TheKeysDriveThePlayersCarUntilSomethingElseDrivesIt) {
  keys.SetKey(KeyCode::W, true);
  keys.SetKey(KeyCode::RightArrow, true);
  kit.track.Seconds(3);
  EXPECT_FLOAT_EQ(car.controller->inputs.throttle, 1);
  EXPECT_FLOAT_EQ(car.controller->applied.throttle, 1);
  EXPECT_FLOAT_EQ(car.controller->applied.steer, 1);
  EXPECT_GT(car.controller->Speed(), 15);
  EXPECT_GT(car.object->GetTransform().Position().x, 1) << "it turned right";

  keys.SetKey(KeyCode::W, false);
  keys.SetKey(KeyCode::S, true);
  kit.track.Step(1);
  EXPECT_FLOAT_EQ(car.controller->applied.throttle, 0);
  EXPECT_FLOAT_EQ(car.controller->applied.brake, 1);

  // Driven from outside (a replay, a peer): the keys no longer reach the car, the handler's
  // own inputs (none here) do.
  keys.SetKey(KeyCode::S, false);
  keys.SetKey(KeyCode::W, true);
  car.controller->externalController = true;
  kit.track.Step(1);
  EXPECT_FLOAT_EQ(car.controller->applied.throttle, 0);
  car.handler->inputs.throttle = 0.4f;
  kit.track.Step(1);
  EXPECT_FLOAT_EQ(car.controller->applied.throttle, 0.4f);
  car.controller->externalController = false;
  kit.track.Step(1);
  EXPECT_FLOAT_EQ(car.controller->applied.throttle, 1) << "the keys again";
}

}  // namespace
}  // namespace GameAssets::Scripts::Vehicles::test
