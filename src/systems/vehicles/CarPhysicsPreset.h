#pragma once

namespace Engine {
class VehicleController;
struct VehicleBehaviour;
}  // namespace Engine

namespace GameAssets::Scripts::Data {
class VehiclePhysicsRuntime;
}

namespace GameAssets::Scripts::Vehicles {

// Hands a physics preset of the game to a car: switches and drag values as they stand, tyre
// curves from the slip and value pairs, and the engine's own strengths kept inside the preset's
// ranges. A range whose upper end is 0 is unset and leaves the strength as it is.
class CarPhysicsPreset {
 public:
  static Engine::VehicleBehaviour ToBehaviour(const Data::VehiclePhysicsRuntime& preset,
                                              const Engine::VehicleBehaviour& base);
  // The behaviour, the wheel friction it carries and the gear-shift delay limit.
  static void Apply(const Data::VehiclePhysicsRuntime& preset, Engine::VehicleController& car);
};

}  // namespace GameAssets::Scripts::Vehicles
