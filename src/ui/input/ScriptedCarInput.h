#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/VehicleTypes.h"

namespace Engine {
class VehicleController;
}

namespace GameAssets::Scripts::Input {

// Drives the car on its object by a script in place of its own drivers (the player's controls,
// the car handler's AI): while enabled it writes the script's inputs into the car's controller
// every physics step, reading the car as the previous step left it. For headless runs and
// benchmarks.
class ScriptedCarInput : public Engine::Behaviour {
 public:
  // The car's scripted input, added to its object when it has none.
  static ScriptedCarInput& Of(Engine::VehicleController& car);

  std::function<Engine::VehicleInputs(const Engine::VehicleController&)> script;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  Engine::Ref<Engine::VehicleController> controller_;
};

}  // namespace GameAssets::Scripts::Input
