// What a store offer grants once its ad is watched, and the save after it; and once through the
// running game's economy and profile.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/storage/TempFolder.h"
#include "progress/save/GameData.h"
#include "support/FakeStoreRewardLedger.h"
#include "support/WalletWorld.h"
#include "systems/economy/EconomyManager.h"
#include "systems/economy/StoreReward.h"
#include "systems/economy/StoreRewardLedger.h"

namespace GameAssets::Scripts::Economy {
namespace {

using Data::StoreItemType;

// A payment of 0 and no payment both return 0; the list tells them apart, {0} against {}. The save
// is due in either case.
TEST(StoreReward, GrantsByOfferTypeAndAlwaysSaves) {
  struct Case {
    const char* name;
    StoreItemType type;
    int32_t earning;
    std::vector<int32_t> payments;
  };
  const std::vector<Case> cases = {
      {"cash for ads", StoreItemType::CashForAds, 250, {250}},
      {"cash for ads earning nothing is still paid as such", StoreItemType::CashForAds, 0, {0}},
      {"no offer", StoreItemType::None, 250, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeStoreRewardLedger ledger;
    ledger.earning = c.earning;
    const int32_t granted = StoreReward::Grant(c.type, ledger);
    EXPECT_EQ(granted, c.payments.empty() ? 0 : c.payments[0]);
    EXPECT_EQ(ledger.payments, c.payments);
    EXPECT_EQ(ledger.saves, 1);
  }
}

TEST(StoreReward, AnUnknownOfferThrowsBeforeAnythingIsGrantedOrSaved) {
  FakeStoreRewardLedger ledger;
  ledger.earning = 250;
  // The cast makes a value outside the offers handled above. The throw has to come before the
  // ledger is touched, which the two checks below confirm.
  EXPECT_THROW(StoreReward::Grant(static_cast<StoreItemType>(7), ledger), std::out_of_range);
  EXPECT_TRUE(ledger.payments.empty());
  EXPECT_EQ(ledger.saves, 0);
}

TEST(StoreReward, TheLiveLedgerPaysTheTunedRewardAndSavesIt) {
  TempFolder data;
  // Declared after `data`, so the world is destroyed before the folder it stores in.
  WalletWorld w{data.Path()};
  // Read from the tuning and not written as a number, so retuning the reward does not break the
  // test.
  const int32_t reward = w.economy->Tuning().CurCashForAds();
  EXPECT_EQ(StoreRewardLedger::CurrentEarning(StoreItemType::CashForAds), reward);
  EXPECT_EQ(StoreRewardLedger::CurrentEarning(StoreItemType::None), 0);
  const int32_t cash = w.holder->playerCash;
  EXPECT_EQ(StoreRewardLedger::GrantCurrent(StoreItemType::CashForAds), reward);
  EXPECT_EQ(w.holder->playerCash, cash + reward);
  // Reads the stored cash, not the holder's copy, which proves that the grant was saved as well as
  // paid.
  EXPECT_EQ(Progress::GameData::GetCash(w.holder->ProfileName()), cash + reward);
}

}  // namespace
}  // namespace GameAssets::Scripts::Economy
