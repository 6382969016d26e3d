/*
 * Pays out a store offer through a ledger: the type picks the amount, the ledger adds it and then
 * saves. The throw leaves before the save, while an offer of no type still reaches it and returns
 * 0.
 */
#include "systems/economy/StoreReward.h"

#include <stdexcept>
#include <string>

#include "systems/economy/IStoreRewardLedger.h"

namespace GameAssets::Scripts::Economy {

int32_t StoreReward::Grant(Data::StoreItemType type, IStoreRewardLedger& ledger) {
  int32_t cash = 0;
  switch (type) {
    case Data::StoreItemType::None: break;
    case Data::StoreItemType::CashForAds:
      cash = ledger.Earning(type);
      ledger.AddCash(cash);
      break;
    default:
      throw std::out_of_range("itemType: " + std::to_string(static_cast<int32_t>(type)) + " is no store item type");
  }
  ledger.Save();
  return cash;
}

}  // namespace GameAssets::Scripts::Economy
