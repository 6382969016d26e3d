#pragma once

#include <cstdint>
#include <vector>

#include "systems/economy/IStoreRewardLedger.h"

// Stands in for the store's ledger: cash for ads earns `earning`, any other offer nothing; every
// cash payment and save is recorded.
class FakeStoreRewardLedger : public GameAssets::Scripts::Economy::IStoreRewardLedger {
 public:
  int32_t earning = 0;
  std::vector<int32_t> payments;
  int saves = 0;

  int32_t Earning(GameAssets::Scripts::Data::StoreItemType type) const override {
    return type == GameAssets::Scripts::Data::StoreItemType::CashForAds ? earning : 0;
  }
  void AddCash(int32_t amount) override { payments.push_back(amount); }
  void Save() override { ++saves; }
};
