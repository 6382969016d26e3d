/*
 * Applies part purchases to the running game: profile changes, sounds, the stat card, the map and
 * the preview car. Singletons are looked up on each call and skipped when absent, while the part
 * screen is held by reference and must outlive this object. Fitting and owning change the profile
 * in memory, and Save is a separate call.
 */
#include "screens/garage/PartPurchaseServices.h"

#include "progress/map/LocationsManager.h"
#include "progress/property/PropertyController.h"
#include "progress/save/DataHolder.h"
#include "screens/garage/CustomizationScreenBase.h"
#include "screens/garage/SelectionScreen.h"
#include "screens/garage/VehicleDataUi.h"
#include "systems/vehicles/IPreviewCarLook.h"
#include "ui/audio/IAudioManager.h"

namespace GameAssets::Scripts::Interface {

bool PartPurchaseServices::HasProfile() const { return Progress::DataHolder::Instance() != nullptr; }

void PartPurchaseServices::FitCarPart(int32_t car, Economy::CarPartSlot slot, int32_t part) {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  if (!holder) return;
  // Each slot has its own active part in the profile, so fitting one leaves the others alone. The
  // switch has no default: a new slot needs its own case or it is ignored.
  switch (slot) {
    case Economy::CarPartSlot::Paint: holder->SetPaintActive(car, part); break;
    case Economy::CarPartSlot::Vinyl: holder->SetVinylActive(car, part); break;
    case Economy::CarPartSlot::Wheels: holder->SetWheelsActive(car, part); break;
    case Economy::CarPartSlot::Engine: holder->SetEngineActive(car, part); break;
    case Economy::CarPartSlot::Turbo: holder->SetTurboActive(car, part); break;
  }
}

void PartPurchaseServices::SetPartOwned(int32_t part) {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SetCustomizationOwned(part, true);
}

void PartPurchaseServices::FitHomePart(int32_t home, int32_t part) {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance())
    holder->SetPropertyCustomizationActive(home, part);
  // The home the player is in shows the new furniture at once.
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  // The profile is updated for any home, but the live one changes only if its index matches. A
  // non-null `current` also proves that `locations` is set, which the call below depends on.
  Property::PropertyController* current = locations ? locations->currentPropertyController.Get() : nullptr;
  if (current && current->propertyData && current->propertyData->entityIndex == home)
    current->ApplyPropertyCustomizationLevel(locations->GetPropertyCustomizationByIndex(part));
}

void PartPurchaseServices::ShowFitted(const Data::VehicleData& car) {
  if (VehicleDataUi* card = VehicleDataUi::Instance()) card->SetVehicleSelectUi(&car);
}

void PartPurchaseServices::PlayPaintSound() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayPaintSound();
}

void PartPurchaseServices::PlayRepairSound() {
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayRepairSound();
}

void PartPurchaseServices::UpdateMap() {
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance()) locations->UpdateMapData();
}

// Drops a previewed look by loading the active one again.
void PartPurchaseServices::RestoreLook() {
  if (IPreviewCarLook* look = SelectionScreen::CurrentCustomization()) look->LoadActiveVehicleCustomization();
}

// Refills the entries for the same owner, which also works out the unlock sequence again, so the
// next step opens after a purchase.
void PartPurchaseServices::ShowChanges() { screen_.RefreshCustomizationItems(screen_.customizationOwnerEntity); }

void PartPurchaseServices::Save() {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SaveData();
}

}  // namespace GameAssets::Scripts::Interface
