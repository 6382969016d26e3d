#pragma once

#include "systems/economy/IGaragePurchaseServices.h"

namespace GameAssets::Scripts::Interface {

class SelectionScreen;

// The garage's car and avatar services in the running game: the profile's flags, active indexes
// and save (nothing without a profile), the player manager's character save, the economy's
// selection report (none without an economy), and the selection screen the purchase is made on,
// whose refresh shows the change.
class GaragePurchaseServices : public Economy::IGaragePurchaseServices {
 public:
  explicit GaragePurchaseServices(SelectionScreen& screen) : screen_(screen) {}

  bool HasProfile() const override;
  bool VehicleOwned(int32_t car) const override;
  bool AvatarOwned(int32_t avatar) const override;
  void SetVehicleOwned(int32_t car) override;
  void SetAvatarOwned(int32_t avatar) override;
  void SetActiveVehicle(int32_t car) override;
  void SetActiveAvatar(int32_t avatar) override;
  void SaveAvatarToCharacter(const std::string& avatarPrefabName) override;
  void ReportSelect(const std::string& item) override;
  void ShowChanges() override;
  void Save() override;

 private:
  SelectionScreen& screen_;
};

}  // namespace GameAssets::Scripts::Interface
