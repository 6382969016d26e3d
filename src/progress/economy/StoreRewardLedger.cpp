/*
 * Connects StoreReward::Grant to the running economy and the save data; each static call builds a
 * short-lived ledger, so the EconomyManager is looked up afresh and no pointer outlives the call.
 */
#include "progress/economy/StoreRewardLedger.h"

#include "progress/economy/EconomyManager.h"
#include "progress/economy/StoreReward.h"
#include "progress/save/DataHolder.h"

namespace GameAssets::Scripts::Economy {

StoreRewardLedger::StoreRewardLedger() : economy_(EconomyManager::Instance()) {}

int32_t StoreRewardLedger::CurrentEarning(Data::StoreItemType type) { return StoreRewardLedger().Earning(type); }

int32_t StoreRewardLedger::GrantCurrent(Data::StoreItemType type) {
  StoreRewardLedger ledger;
  return StoreReward::Grant(type, ledger);
}

int32_t StoreRewardLedger::Earning(Data::StoreItemType type) const {
  // Without an economy an earning reads as 0, and AddCash drops its amount.
  return economy_ ? economy_->Prices().CurrencyEarning(type) : 0;
}

void StoreRewardLedger::AddCash(int32_t amount) {
  if (economy_) economy_->AddCash(amount);
}

// Does not depend on economy_: with a DataHolder present it saves even when no cash could be
// added.
void StoreRewardLedger::Save() {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SaveData();
}

}  // namespace GameAssets::Scripts::Economy
