/*
 * Answers a home purchase from whatever economy, profile and locations registry are live at the
 * moment of the call. No pointer is kept between calls, so each method looks up its singleton
 * afresh and must cope with none: the price falls back to 0, the other calls do nothing.
 */
#include "systems/economy/PropertyPurchaseServices.h"

#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "systems/economy/EconomyManager.h"

namespace GameAssets::Scripts::Economy {

int32_t PropertyPurchaseServices::PropertyPrice(Data::PropertyPriceTier tier) const {
  const EconomyManager* economy = EconomyManager::Instance();
  return economy ? economy->Prices().PropertyPrice(tier) : 0;
}

void PropertyPurchaseServices::SetPropertyOwned(int32_t property) {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SetPropertyUnlocked(property, true);
}

void PropertyPurchaseServices::UpdateMap() {
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance()) locations->UpdateMapData();
}

void PropertyPurchaseServices::Save() {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SaveData();
}

}  // namespace GameAssets::Scripts::Economy
