#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "screens/dashboard/IDashboardSources.h"

namespace TestSupport {

// Stands in for the player's car, the units option and the open world as the car dashboard reads
// them: every reading is what the test sets. Registered as its world's instance while it lives.
class FakeDashboardSources : public GameAssets::Scripts::Interface::IDashboardSources {
 public:
  std::optional<CarReadings> car;  // none: the player has no current car
  float tankCapacity = 60;
  int32_t measurement = 1;  // metric
  bool speedInMiles = false;
  bool mobileControllerEnabled = false;
  int32_t recordMode = 0;

  explicit FakeDashboardSources(Engine::World& world) : world_(world) {
    world_.RegisterSingle<IDashboardSources>(this);
  }
  ~FakeDashboardSources() override { world_.UnregisterSingle<IDashboardSources>(this); }
  FakeDashboardSources(const FakeDashboardSources&) = delete;
  FakeDashboardSources& operator=(const FakeDashboardSources&) = delete;

  // A car that can be driven, as the readings' defaults leave it otherwise.
  static CarReadings Drivable() {
    CarReadings readings;
    readings.canControl = true;
    readings.maxEngineRPM = 7000;
    return readings;
  }

  bool ReadCurrentCar(CarReadings& out) const override {
    if (!car) return false;
    out = *car;
    return true;
  }
  float CurrentFuelTankCapacity() const override { return tankCapacity; }
  int32_t Measurement() const override { return measurement; }
  bool SpeedInMiles() const override { return speedInMiles; }
  bool MobileControllerEnabled() const override { return mobileControllerEnabled; }
  int32_t RecordMode() const override { return recordMode; }
  std::string FuelTypeIcon(int32_t fuelType) const override { return "fuel-icon-" + std::to_string(fuelType); }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
