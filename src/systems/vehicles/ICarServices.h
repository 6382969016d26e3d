#pragma once

#include <cstdint>

#include "definitions/driving/VehiclePhysicsRuntime.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Managers {

// The profile's stored condition of a car (the progress holder implements it).
class ICarProgress {
 public:
  virtual ~ICarProgress() = default;
  static ICarProgress* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<ICarProgress>() : nullptr;
  }
  // 0..100; 0 (after a logged error) for a car without progress.
  virtual int32_t GetVehicleHealth(int32_t vehicleIndex) = 0;
};

// The car tuning of the economy (the economy manager implements it).
class ICarTuning {
 public:
  virtual ~ICarTuning() = default;
  static ICarTuning* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<ICarTuning>() : nullptr;
  }
  virtual const Data::VehiclePhysicsRuntime& PlayerVehiclePhysics() const = 0;
  virtual const Data::VehiclePhysicsRuntime& AiVehiclePhysics() const = 0;
  virtual float ExtraTorque() const = 0;  // added to every car's torque (default 70)
};

// The notification bar's warnings (the notification UI implements it).
enum class NotificationLabelType : int32_t { NoEnergy = 2, NoFuel = 3, HighDamage = 4, LowHealth = 5 };

class ICarNotices {
 public:
  virtual ~ICarNotices() = default;
  static ICarNotices* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<ICarNotices>() : nullptr;
  }
  virtual void ShowWarning(NotificationLabelType label) = 0;
};

}  // namespace GameAssets::Scripts::Managers
