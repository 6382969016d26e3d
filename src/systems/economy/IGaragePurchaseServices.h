#pragma once

#include <cstdint>
#include <string>

namespace GameAssets::Scripts::Economy {

// What buying and selecting a car or an avatar in the garage reads and changes: the profile with
// its owned flags and active car and avatar, the character save's avatar, the selection report,
// the garage's lists and the save. `GaragePurchaseServices` answers it from the live game.
class IGaragePurchaseServices {
 public:
  virtual ~IGaragePurchaseServices() = default;
  virtual bool HasProfile() const = 0;
  // The profile's owned flags (false without a profile).
  virtual bool VehicleOwned(int32_t car) const = 0;
  virtual bool AvatarOwned(int32_t avatar) const = 0;
  virtual void SetVehicleOwned(int32_t car) = 0;
  virtual void SetAvatarOwned(int32_t avatar) = 0;
  virtual void SetActiveVehicle(int32_t car) = 0;
  virtual void SetActiveAvatar(int32_t avatar) = 0;
  // Writes the avatar's template name into the character save.
  virtual void SaveAvatarToCharacter(const std::string& avatarPrefabName) = 0;
  virtual void ReportSelect(const std::string& item) = 0;
  // The garage's entries, the current car and avatar and the map show the profile as it is now.
  virtual void ShowChanges() = 0;
  virtual void Save() = 0;
};

}  // namespace GameAssets::Scripts::Economy
