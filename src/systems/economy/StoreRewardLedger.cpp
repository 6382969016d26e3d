/*
 * Connects the store's grant rules to the live economy and profile. The economy is looked up once
 * when a ledger is built, the profile only on saving. Both static helpers build a short-lived
 * ledger per call, so they work with the economy of that moment rather than a stale pointer.
 */
#include "systems/economy/StoreRewardLedger.h"

#include "progress/save/DataHolder.h"
#include "systems/economy/EconomyManager.h"
#include "systems/economy/StoreReward.h"

namespace GameAssets::Scripts::Economy {

StoreRewardLedger::StoreRewardLedger() : economy_(EconomyManager::Instance()) {}

int32_t StoreRewardLedger::CurrentEarning(Data::StoreItemType type) { return StoreRewardLedger().Earning(type); }

int32_t StoreRewardLedger::GrantCurrent(Data::StoreItemType type) {
  StoreRewardLedger ledger;
  return StoreReward::Grant(type, ledger);
}

int32_t StoreRewardLedger::Earning(Data::StoreItemType type) const {
  return economy_ ? economy_->Prices().CurrencyEarning(type) : 0;
}

void StoreRewardLedger::AddCash(int32_t amount) {
  if (economy_) economy_->AddCash(amount);
}

void StoreRewardLedger::Save() {
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SaveData();
}

}  // namespace GameAssets::Scripts::Economy
