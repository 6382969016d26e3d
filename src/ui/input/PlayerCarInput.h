#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class VehicleController;
}

namespace GameAssets::Scripts::Input {

// On a car that takes the player's input: while enabled it writes the input manager's car inputs
// (throttle, brake, steer, handbrake, nitro, clutch) into the car's controller every physics
// step, unless something outside the player's controls drives the car, and the car buttons'
// events start and stop its engine, switch its lights and indicators and shift its gears.
class PlayerCarInput : public Engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void Subscribe();
  void Unsubscribe();

  Engine::Ref<Engine::VehicleController> controller_;
  std::vector<uint64_t> handles_;  // in the order Subscribe adds them
};

}  // namespace GameAssets::Scripts::Input
