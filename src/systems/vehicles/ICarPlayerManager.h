#pragma once

#include <cstdint>
#include <vector>

#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Managers {

// What the car components ask of the player manager: its layer masks, the part databases and
// the profile's active parts, the player car's condition and fuel, and the car reset. The player
// manager registers itself as the world's single instance of this interface.
class ICarPlayerManager {
 public:
  virtual ~ICarPlayerManager() = default;

  static ICarPlayerManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<ICarPlayerManager>() : nullptr;
  }

  virtual int32_t StableSurfaceMask() const = 0;
  virtual int32_t VehicleDamageFilter() const = 0;

  virtual const std::vector<Data::EngineCustomizationData*>& EngineData() const = 0;
  virtual const std::vector<Data::TurboCustomizationData*>& TurboData() const = 0;
  virtual const std::vector<Data::PaintCustomizationData*>& PaintData() const = 0;
  virtual const std::vector<Data::PaintCustomizationData*>& VinylData() const = 0;

  // The car's active part of a kind (car entity index, default part entity index); none when
  // neither the active nor the default part exists.
  virtual Data::EngineCustomizationData* GetEngineData(int32_t vehicleIndex, int32_t defaultIndex) = 0;
  virtual Data::TurboCustomizationData* GetTurboData(int32_t vehicleIndex, int32_t defaultIndex) = 0;
  virtual Data::PaintCustomizationData* GetPaintData(int32_t vehicleIndex, int32_t defaultIndex) = 0;
  virtual Data::PaintCustomizationData* GetVinylData(int32_t vehicleIndex, int32_t defaultIndex) = 0;
  virtual Data::WheelCustomizationData* GetWheelsData(int32_t vehicleIndex, int32_t defaultIndex) = 0;

  // One collision of the player's car (damage fraction 0..1).
  virtual void ReceivePlayerVehicleDamage(float fraction) = 0;
  virtual int32_t CurrentDamage() const = 0;  // the player car's condition, 0..100
  virtual float CurrentFuel() const = 0;
  virtual void ResetCarPosition() = 0;
};

}  // namespace GameAssets::Scripts::Managers
