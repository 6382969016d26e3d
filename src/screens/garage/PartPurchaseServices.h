#pragma once

#include "systems/economy/IPartPurchaseServices.h"

namespace GameAssets::Scripts::Interface {

class CustomizationScreenBase;

// The part screens' services in the running game: the profile's active and owned parts and its
// save, the stat card, the audio, the locations registry's map data and the preview car's look,
// each skipped when the game has none, and the part screen the purchase is made on, whose refresh
// for its owner shows the change.
class PartPurchaseServices : public Economy::IPartPurchaseServices {
 public:
  explicit PartPurchaseServices(CustomizationScreenBase& screen) : screen_(screen) {}

  bool HasProfile() const override;
  void FitCarPart(int32_t car, Economy::CarPartSlot slot, int32_t part) override;
  void SetPartOwned(int32_t part) override;
  void FitHomePart(int32_t home, int32_t part) override;
  void ShowFitted(const Data::VehicleData& car) override;
  void PlayPaintSound() override;
  void PlayRepairSound() override;
  void UpdateMap() override;
  void RestoreLook() override;
  void ShowChanges() override;
  void Save() override;

 private:
  CustomizationScreenBase& screen_;
};

}  // namespace GameAssets::Scripts::Interface
