/*
 * Keeps a smaller car record built on EntityData, where VehicleData builds on BaseGameData. It
 * shares many keys with VehicleData but has no sub-class, gear count, engine description or camera
 * settings, and it lists its fields in a different order. Fields() visits the base, then the car's
 * own values, then the seat poses.
 */
#pragma once

#include <cstdint>

#include "base/records/EntityData.h"
#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/GameEnums.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleSeatPoses.h"
#include "definitions/driving/WheelCustomizationData.h"

namespace GameAssets::Scripts::Data {

// An older car record; nothing reads it.
class VehicleDataDeprecated : public EntityData {
 public:
  CurrencyType currencyType = CurrencyType::None;
  VehiclePriceTier priceTier = VehiclePriceTier::Free;
  RacingClubType racingClubType = RacingClubType::GearUp;
  VehicleFuelType vehicleFuelType = VehicleFuelType::PetrolEngine;
  int32_t defaultLevel = 0;
  VehicleDriveType driveType = VehicleDriveType::Fwd;
  // One radius for the whole car, as a plain number; VehicleData uses a vector under this key, so
  // a visitor meets a different type there.
  float wheelRadius = 0;
  float mass = 0;
  int32_t defaultTorque = 0;
  int32_t defaultRpm = 0;
  int32_t defaultMaxSpeed = 0;
  float defaultFuelTankCapacity = 0;
  // The parts are referred to, not owned, and each stays null until a visitor or other code sets
  // it.
  EngineCustomizationData* engine = nullptr;
  TurboCustomizationData* turbo = nullptr;
  PaintCustomizationData* paint = nullptr;
  PaintCustomizationData* vinyl = nullptr;
  WheelCustomizationData* wheels = nullptr;
  VehicleSeatPoses seats;

  template <class V>
  void Fields(V& v) {
    EntityData::Fields(v);
    v("currencyType", currencyType);
    v("priceTier", priceTier);
    v("racingClubType", racingClubType);
    v("vehicleFuelType", vehicleFuelType);
    v("defaultLevel", defaultLevel);
    v("driveType", driveType);
    v("wheelRadius", wheelRadius);
    v("mass", mass);
    v("defaultTorque", defaultTorque);
    v("defaultRpm", defaultRpm);
    v("defaultMaxSpeed", defaultMaxSpeed);
    v("defaultFuelTankCapacity", defaultFuelTankCapacity);
    v("engine", engine);
    v("turbo", turbo);
    v("paint", paint);
    v("vinyl", vinyl);
    v("wheels", wheels);
    // The seat poses are visited flat, with keys such as "exit2", and not nested under "seats";
    // wrapping them would change the keys that stored records have to match.
    seats.Fields(v);
  }
};

}  // namespace GameAssets::Scripts::Data
