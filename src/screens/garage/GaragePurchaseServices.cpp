/*
 * Carries out car and avatar purchases on the running game's singletons. Each call looks its
 * singleton up afresh and keeps no pointer to it; the only state held is the reference to the
 * selection screen, which must outlive this object.
 */
#include "screens/garage/GaragePurchaseServices.h"

#include "progress/save/DataHolder.h"
#include "screens/garage/SelectionScreen.h"
#include "systems/economy/EconomyManager.h"
#include "ui/player/IGaragePlayerManager.h"

namespace GameAssets::Scripts::Interface {

bool GaragePurchaseServices::HasProfile() const { return Progress::DataHolder::Instance() != nullptr; }

// Without a profile the car reads as not owned, so a caller that must tell the two cases apart
// asks HasProfile first.
bool GaragePurchaseServices::VehicleOwned(int32_t car) const {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  return holder && holder->GetVehicleOwned(car);
}

bool GaragePurchaseServices::AvatarOwned(int32_t avatar) const {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  return holder && holder->GetAvatarOwned(avatar);
}

// Ownership is only ever granted here; there is no path that takes it back.
void GaragePurchaseServices::SetVehicleOwned(int32_t car) {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SetVehicleOwned(car, true);
}

void GaragePurchaseServices::SetAvatarOwned(int32_t avatar) {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SetAvatarOwned(avatar, true);
}

// Changes the profile in memory only; Save is the separate step that calls SaveData.
void GaragePurchaseServices::SetActiveVehicle(int32_t car) {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->playerVehicleIndex = car;
}

void GaragePurchaseServices::SetActiveAvatar(int32_t avatar) {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->playerAvatarIndex = avatar;
}

void GaragePurchaseServices::SaveAvatarToCharacter(const std::string& avatarPrefabName) {
  if (IGaragePlayerManager* player = IGaragePlayerManager::Instance())
    player->SaveAvatarDataToCharacterDara(avatarPrefabName);
}

void GaragePurchaseServices::ReportSelect(const std::string& item) {
  if (Economy::EconomyManager* economy = Economy::EconomyManager::Instance()) economy->Events().SelectItemEvent(item);
}

// The screen reads the profile's state on refresh, so the flags and indexes should be set before
// this.
void GaragePurchaseServices::ShowChanges() { screen_.RefreshSelectionButtons(); }

void GaragePurchaseServices::Save() {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SaveData();
}

}  // namespace GameAssets::Scripts::Interface
