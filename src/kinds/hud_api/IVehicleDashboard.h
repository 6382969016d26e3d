#pragma once

#include <cstdint>

namespace Varkendel {

// The car dashboard of the gameplay HUD as the root binds it and the player manager's upkeep
// feeds it: the fuel type's gauge, the stored fuel and the stored condition. The dashboard
// component implements it; the HUD hands it out through IGamePlayUi::VehicleDashboard.
class IVehicleDashboard {
 public:
  virtual ~IVehicleDashboard() = default;
  virtual void SetPlayerCarFuelType(int32_t fuelType) = 0;
  virtual void SetVehicleFuel(float fuel) = 0;
  virtual void SetVehicleHealth(float health) = 0;
};

}  // namespace Varkendel
