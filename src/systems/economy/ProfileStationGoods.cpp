/*
 * Charges the economy under the stored item name and saves through the data holder; without an
 * economy Pay returns false, and without a holder Save does nothing.
 */
#include "systems/economy/ProfileStationGoods.h"

#include "progress/save/DataHolder.h"
#include "systems/economy/EconomyManager.h"

namespace GameAssets::Scripts::Economy {

bool ProfileStationGoods::Pay(int32_t cost) {
  EconomyManager* economy = EconomyManager::Instance();
  return economy && economy->DeductCash(cost, item_);
}

void ProfileStationGoods::Save() {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SaveData();
}

}  // namespace GameAssets::Scripts::Economy
