/*
 * Describes one car as data: its class and price, its engine figures, its fitted parts, its camera
 * placement and its seat poses. Fields() hands all of this to a visitor, starting with the base
 * record and ending with the seats, and the defaults below stand for whatever the visitor does not
 * set. The part records are separate objects reached by raw pointer, so several cars can refer to
 * the same one.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/records/BaseGameData.h"
#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/GameEnums.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleSeatPoses.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "definitions/driving/WorldPosition.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Data {

// A drivable car.
class VehicleData : public BaseGameData {
 public:
  int32_t defaultLevel = 0;
  RacingClubType racingClubType = RacingClubType::GearUp;
  VehicleSubClassType subClass = VehicleSubClassType::C1;
  CurrencyType currencyType = CurrencyType::None;
  VehiclePriceTier priceTier = VehiclePriceTier::Free;
  VehicleDriveType driveType = VehicleDriveType::Fwd;
  std::string engineType;
  float engineLiters = 0;
  VehicleFuelType vehicleFuelType = VehicleFuelType::PetrolEngine;
  int32_t defaultTorque = 0;
  int32_t defaultRpm = 0;
  int32_t defaultGears = 0;
  int32_t defaultMaxSpeed = 0;
  float mass = 0;
  // A vector here, while VehicleDataDeprecated keeps a single float under the same key, so the two
  // records' values are not interchangeable.
  Engine::Vector3 wheelRadius;
  float defaultFuelTankCapacity = 0;
  int32_t vehicleProductionYear = 0;
  std::string vehicleRealName;
  float engineHorsepower = 0;
  float from0To100 = 0;
  // Each part pointer is null until set, so check it before use. Paint and vinyl share one type
  // and are told apart only by the member that holds them.
  EngineCustomizationData* engine = nullptr;
  TurboCustomizationData* turbo = nullptr;
  PaintCustomizationData* paint = nullptr;
  PaintCustomizationData* vinyl = nullptr;
  WheelCustomizationData* wheels = nullptr;
  float cameraDistance = 5;
  float cameraHeight = 0.3f;
  WorldPosition fpsCameraPos;
  VehicleSeatPoses seats;

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("defaultLevel", defaultLevel);
    v("racingClubType", racingClubType);
    v("subClass", subClass);
    v("currencyType", currencyType);
    v("priceTier", priceTier);
    v("driveType", driveType);
    v("engineType", engineType);
    v("engineLiters", engineLiters);
    v("vehicleFuelType", vehicleFuelType);
    v("defaultTorque", defaultTorque);
    v("defaultRpm", defaultRpm);
    v("defaultGears", defaultGears);
    v("defaultMaxSpeed", defaultMaxSpeed);
    v("mass", mass);
    v("wheelRadius", wheelRadius);
    v("defaultFuelTankCapacity", defaultFuelTankCapacity);
    v("vehicleProductionYear", vehicleProductionYear);
    v("vehicleRealName", vehicleRealName);
    v("engineHorsepower", engineHorsepower);
    v("from0To100", from0To100);
    v("engine", engine);
    v("turbo", turbo);
    v("paint", paint);
    v("vinyl", vinyl);
    v("wheels", wheels);
    v("cameraDistance", cameraDistance);
    v("cameraHeight", cameraHeight);
    v("fpsCameraPos", fpsCameraPos);
    // Called directly instead of through v("seats", seats), so the poses appear as 4 x 8 = 32 flat
    // keys, "passenger0" to "rightFootPos3", beside the car's own. No other field of the car may
    // use one of those keys.
    seats.Fields(v);
  }
};

}  // namespace GameAssets::Scripts::Data
