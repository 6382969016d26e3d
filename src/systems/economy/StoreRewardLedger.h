#pragma once

#include "systems/economy/IStoreRewardLedger.h"

namespace GameAssets::Scripts::Economy {

class EconomyManager;

// The store's ledger in the running game: the economy's earnings and cash wallet (nothing earned
// or paid without an economy) and the profile's save (none without a profile).
class StoreRewardLedger : public IStoreRewardLedger {
 public:
  // The running game's economy, if any.
  StoreRewardLedger();

  // What an offer earns now, as the store shows it.
  static int32_t CurrentEarning(Data::StoreItemType type);
  // Grants an offer over the running game; see StoreReward.
  static int32_t GrantCurrent(Data::StoreItemType type);

  int32_t Earning(Data::StoreItemType type) const override;
  void AddCash(int32_t amount) override;
  void Save() override;

 private:
  EconomyManager* economy_;
};

}  // namespace GameAssets::Scripts::Economy
