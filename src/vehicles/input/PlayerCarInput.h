#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class VehicleController;
}

namespace GameAssets::Scripts::Input {

// On a car that takes the player's input: while enabled its controller reads throttle, brake,
// steering, handbrake, boost and clutch from the input manager every step, and the car buttons'
// events start and stop its engine, switch its lights and indicators and shift its gears.
class PlayerCarInput : public Engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();
  void Unsubscribe();

  Engine::Ref<Engine::VehicleController> controller_;
  std::vector<uint64_t> handles_;  // in the order Subscribe adds them
};

}  // namespace GameAssets::Scripts::Input
