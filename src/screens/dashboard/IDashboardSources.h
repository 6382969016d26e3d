#pragma once

#include <cstdint>
#include <string>

#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

// What the car dashboard reads each frame: the current car's physics state, the tank size of the
// player's car bookkeeping, the unit options, the car physics' settings and the open world's
// recording mode. The game's own
// reader (PlayerManagerDashboardSources) is used unless another instance is registered with the
// world.
class IDashboardSources {
 public:
  // The current car's physics readings (speed in km/h, NoS 0 to 100).
  struct CarReadings {
    bool canControl = false;
    bool externalController = false;
    bool useNOS = false;
    bool useTurbo = false;
    bool useEngineHeat = false;
    bool useFuelConsumption = false;
    float engineRPM = 0;
    float maxEngineRPM = 0;
    float speed = 0;
    float turboBoost = 0;
    float NoS = 0;
    float engineHeat = 0;
    float fuelTank = 0;
    float fuelTankCapacity = 0;
    float handbrakeInput = 0;
    int32_t direction = 1;    // 1 forward
    int32_t currentGear = 0;  // 0 is first gear
    bool changingGear = false;
    bool NGear = false;
    bool ABSAct = false;
    bool ESPAct = false;
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    int32_t indicatorsOn = 0;  // Off 0, Right 1, Left 2, All 3
  };

  virtual ~IDashboardSources() = default;

  // The current car's readings; false while the player has no current car.
  virtual bool ReadCurrentCar(CarReadings& out) const = 0;
  // The tank capacity of the current car in the player's car bookkeeping.
  virtual float CurrentFuelTankCapacity() const = 0;
  // The player's unit option: 0 imperial, 1 metric; other values are left alone.
  virtual int32_t Measurement() const = 0;
  // The car physics counts speed in miles an hour (its own unit setting, not the player's option).
  virtual bool SpeedInMiles() const = 0;
  // The car physics lets the on-screen touch controllers drive the car.
  virtual bool MobileControllerEnabled() const = 0;
  // The open world's recording mode: Neutral 0, Play 1, Record 2.
  virtual int32_t RecordMode() const = 0;
  // The sprite of a fuel type's icon.
  virtual std::string FuelTypeIcon(int32_t fuelType) const = 0;

  static IDashboardSources* Registered(Engine::World& world) { return world.Single<IDashboardSources>(); }
};

}  // namespace GameAssets::Scripts::Interface
