#pragma once

#include <cstdint>

namespace GameAssets::Scripts::Data {
class VehicleData;
}

namespace GameAssets::Scripts::Economy {

// Where a part goes on a car.
enum class CarPartSlot : uint8_t { Paint, Vinyl, Wheels, Engine, Turbo };

// What fitting a bought or selected part reads and changes: the profile's active parts of a car
// or a home and its owned parts, the stat card, the fitting sounds, the map, the preview car's
// look, the part list and the save. `PartPurchaseServices` answers it from the live game.
class IPartPurchaseServices {
 public:
  virtual ~IPartPurchaseServices() = default;
  virtual bool HasProfile() const = 0;
  virtual void FitCarPart(int32_t car, CarPartSlot slot, int32_t part) = 0;
  virtual void SetPartOwned(int32_t part) = 0;
  virtual void FitHomePart(int32_t home, int32_t part) = 0;
  // The stat card shows the car as it is fitted now.
  virtual void ShowFitted(const Data::VehicleData& car) = 0;
  virtual void PlayPaintSound() = 0;
  virtual void PlayRepairSound() = 0;
  virtual void UpdateMap() = 0;
  // The preview car takes the profile's active look again.
  virtual void RestoreLook() = 0;
  // The part list shows the profile as it is now.
  virtual void ShowChanges() = 0;
  virtual void Save() = 0;
};

}  // namespace GameAssets::Scripts::Economy
