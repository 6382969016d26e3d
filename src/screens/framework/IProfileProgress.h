#pragma once

#include <cstdint>

#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

// The current profile's values the stats bar shows: the two wallets and the saved fuel and
// condition of a car by its entityIndex. The profile's progress implements it; it is found as
// the world's single instance of this interface.
class IProfileProgress {
 public:
  virtual ~IProfileProgress() = default;

  static IProfileProgress* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IProfileProgress>() : nullptr;
  }

  virtual int32_t Cash() const = 0;
  virtual int32_t Crypto() const = 0;
  // Litres, or kWh for an electric car.
  virtual float GetVehicleFuel(int32_t vehicleIndex) const = 0;
  // Per cent, 100 intact.
  virtual int32_t GetVehicleHealth(int32_t vehicleIndex) const = 0;
};

}  // namespace GameAssets::Scripts::Interface
