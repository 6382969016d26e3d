#pragma once

#include "screens/dashboard/IDashboardSources.h"

namespace GameAssets::Scripts::Interface {

// The game's dashboard readings: the player manager's current car (its physics controller and
// lights), tank size and car-physics settings, the options screen's units, the open world's
// recording mode and the reference manager's fuel icons. The car physics has no fuel tank,
// engine-heat or turbo-pressure model, so those gauges read as switched off.
class PlayerManagerDashboardSources : public IDashboardSources {
 public:
  bool ReadCurrentCar(CarReadings& out) const override;
  float CurrentFuelTankCapacity() const override;
  int32_t Measurement() const override;
  bool SpeedInMiles() const override;
  bool MobileControllerEnabled() const override;
  int32_t RecordMode() const override;
  std::string FuelTypeIcon(int32_t fuelType) const override;
};

}  // namespace GameAssets::Scripts::Interface
