/*
 * Lets a script function drive a car while the component is enabled. OnEnable finds the controller
 * and raises its `scriptedInputs` flag, FixedUpdate overwrites its inputs, and OnDisable lowers
 * the flag.
 */
#include "ui/input/ScriptedCarInput.h"

#include "engine/core/GameObject.h"
#include "engine/vehicle/VehicleController.h"

namespace GameAssets::Scripts::Input {

ScriptedCarInput& ScriptedCarInput::Of(Engine::VehicleController& car) {
  Engine::GameObject& go = car.GetGameObject();
  auto* driver = go.GetComponent<ScriptedCarInput>();
  return driver ? *driver : *go.AddComponent<ScriptedCarInput>();
}

void ScriptedCarInput::OnEnable() {
  controller_ = GetGameObject().GetComponent<Engine::VehicleController>();
  if (Engine::VehicleController* car = controller_.Get()) car->scriptedInputs = true;
}

void ScriptedCarInput::OnDisable() {
  if (Engine::VehicleController* car = controller_.Get()) car->scriptedInputs = false;
}

void ScriptedCarInput::FixedUpdate() {
  Engine::VehicleController* car = controller_.Get();
  // Calling an empty std::function throws, so without a script the inputs stay untouched.
  if (car && script) car->inputs = script(*car);
}

}  // namespace GameAssets::Scripts::Input
