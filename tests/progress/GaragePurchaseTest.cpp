// How the garage charges and sells cars and avatars: the payment rule, ownership and prices, the
// buy's refusals and the order of what it grants and saves, the select; and once through the
// running game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "engine/storage/TempFolder.h"
#include "progress/save/GameData.h"
#include "screens/garage/GaragePurchaseServices.h"
#include "support/FakeGarageShop.h"
#include "support/GarageWorld.h"
#include "systems/economy/GarageCheckout.h"
#include "systems/economy/GaragePurchase.h"

namespace GameAssets::Scripts::Economy {
namespace {

using Data::CurrencyType;
using Steps = std::vector<std::string>;

// A car at index 3 (cash, 1000 in the shop's prices), an avatar at index 2 (coin, 200) and a paint.
struct SaleRecords {
  Data::VehicleData car;
  Data::AvatarData avatar;
  Data::PaintCustomizationData paint;

  SaleRecords() {
    // The indices and event names set here come back in the shop's recorded steps, such as "car 3
    // owned" and "selected car_roadster".
    car.entityIndex = 3;
    car.analyticsEvent = "car_roadster";
    car.currencyType = CurrencyType::Cash;
    car.priceTier = Data::VehiclePriceTier::CashG11;
    avatar.entityIndex = 2;
    avatar.analyticsEvent = "avatar_mechanic";
    avatar.entityPrefabName = "AvatarMechanic";
    avatar.currencyType = CurrencyType::Coin;
    avatar.priceTier = Data::AvatarPriceTier::CoinT2;
    // The paint gets no price or currency, because it stands for a record that the purchase code
    // does not sell.
    paint.entityIndex = 10;
  }
};

// The currency is looked at before the economy: a payment in no currency succeeds with nothing
// recorded, even where no economy exists.
TEST(GaragePurchase, APaymentIsFreeInNoCurrencyAndOtherwiseNeedsTheEconomyAndTheWallet) {
  struct Case {
    const char* name;
    CurrencyType currency;
    bool economy;
    int32_t cash, crypto;
    PurchaseRefusal refusal;
    Steps steps;
  };
  // In the two short rows the other wallet holds 1000, so charging the wrong one would succeed and
  // be noticed. The limit is exact: 300 pays a price of 300 and 299 does not.
  const std::vector<Case> cases = {
      {"no currency, even without an economy", CurrencyType::None, false, 0, 0, PurchaseRefusal::None, {}},
      {"cash", CurrencyType::Cash, true, 300, 0, PurchaseRefusal::None, {"paid 300 cash for hat"}},
      {"coin is paid in crypto",
       CurrencyType::Coin,
       true,
       1000,
       300,
       PurchaseRefusal::None,
       {"paid 300 crypto for hat"}},
      {"short of cash", CurrencyType::Cash, true, 299, 1000, PurchaseRefusal::NotEnoughMoney, {"short of cash"}},
      {"short of crypto", CurrencyType::Coin, true, 1000, 299, PurchaseRefusal::NotEnoughMoney, {"short of crypto"}},
      {"no economy", CurrencyType::Cash, false, 1000, 1000, PurchaseRefusal::NoEconomy, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGarageShop shop;
    shop.economy = c.economy;
    shop.cash = c.cash;
    shop.crypto = c.crypto;
    EXPECT_EQ(GaragePurchase::Pay(c.currency, 300, "hat", shop), c.refusal);
    EXPECT_EQ(shop.steps, c.steps);
  }
}

// Ownership has two independent sources, the profile's flag and a free tier, and either one is
// enough.
TEST(GaragePurchase, AFreeTierOrTheProfilesFlagOwnsAndTheTierPrices) {
  SaleRecords r;
  FakeGarageShop shop;
  EXPECT_FALSE(GaragePurchase::Owned(r.car, shop));
  EXPECT_FALSE(GaragePurchase::Owned(r.avatar, shop));
  EXPECT_FALSE(GaragePurchase::Owned(r.paint, shop));
  EXPECT_EQ(GaragePurchase::Price(r.car, shop), 1000);
  EXPECT_EQ(GaragePurchase::Price(r.avatar, shop), 200);
  // A record that is neither a car nor an avatar has the price 0, yet it is not owned. A price of
  // 0 alone therefore must not be read as ownership.
  EXPECT_EQ(GaragePurchase::Price(r.paint, shop), 0);
  shop.ownedCars = {3};
  shop.ownedAvatars = {2};
  EXPECT_TRUE(GaragePurchase::Owned(r.car, shop));
  EXPECT_TRUE(GaragePurchase::Owned(r.avatar, shop));
  // The flags are cleared before the tiers change, so that the free tier alone has to answer.
  shop.ownedCars.clear();
  shop.ownedAvatars.clear();
  r.car.priceTier = Data::VehiclePriceTier::Free;
  r.avatar.priceTier = Data::AvatarPriceTier::Free;
  EXPECT_TRUE(GaragePurchase::Owned(r.car, shop));
  EXPECT_TRUE(GaragePurchase::Owned(r.avatar, shop));
}

// Refusals are decided before anything is granted, so a refused buy leaves no ownership, selection
// or save behind. The row without a profile also lacks an economy and still reports NoProfile,
// which shows that the profile is checked before the payment.
TEST(GaragePurchase, ABuyIsRefusedInOrderOrPaysThenOwnsSelectsShowsAndSaves) {
  enum class Record { Car, Avatar, Paint };
  struct Case {
    const char* name;
    Record record;
    bool profile;
    bool economy;
    bool owned;
    CurrencyType currency;
    PurchaseRefusal refusal;
    Steps steps;
  };
  // What a car buy grants is the same with and without a payment, so the list is shared. The paid
  // version puts the payment line in front, since a buy must not grant before it has charged.
  const Steps carBought = {"car 3 owned", "car 3 active", "selected car_roadster", "shown", "save"};
  Steps paidCar = {"paid 1000 cash for car_roadster"};
  paidCar.insert(paidCar.end(), carBought.begin(), carBought.end());
  const std::vector<Case> cases = {
      {"a car", Record::Car, true, true, false, CurrencyType::Cash, PurchaseRefusal::None, paidCar},
      {"an avatar, in crypto",
       Record::Avatar,
       true,
       true,
       false,
       CurrencyType::Coin,
       PurchaseRefusal::None,
       {"paid 200 crypto for avatar_mechanic", "avatar 2 owned", "avatar 2 active", "character wears AvatarMechanic",
        "selected avatar_mechanic", "shown", "save"}},
      {"a car in no currency, without an economy", Record::Car, true, false, false, CurrencyType::None,
       PurchaseRefusal::None, carBought},
      {"no profile", Record::Car, false, false, false, CurrencyType::Cash, PurchaseRefusal::NoProfile, {}},
      {"a paint is no car", Record::Paint, true, true, false, CurrencyType::Cash, PurchaseRefusal::NotForSale, {}},
      {"a car already owned", Record::Car, true, true, true, CurrencyType::Cash, PurchaseRefusal::AlreadyOwned, {}},
      {"no economy", Record::Car, true, false, false, CurrencyType::Cash, PurchaseRefusal::NoEconomy, {}},
      {"an avatar beyond the crypto",
       Record::Avatar,
       true,
       true,
       false,
       CurrencyType::Coin,
       PurchaseRefusal::NotEnoughMoney,
       {"short of crypto"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaleRecords r;
    // Only the car takes the row's currency. The avatar keeps its coin price from SaleRecords.
    r.car.currencyType = c.currency;
    FakeGarageShop shop;
    shop.profile = c.profile;
    shop.economy = c.economy;
    shop.cash = 1000;
    // The avatar costs 200, so 199 is one short and 200 is just enough. The cash of 1000 equals
    // the car's price in the same way.
    shop.crypto = c.refusal == PurchaseRefusal::NotEnoughMoney ? 199 : 200;
    if (c.owned) shop.ownedCars = {3};
    // The three records have different types, and the conditional operator needs a common one.
    // Casting to base references provides it without copying the record.
    const BaseGameData& record = c.record == Record::Car      ? static_cast<const BaseGameData&>(r.car)
                                 : c.record == Record::Avatar ? static_cast<const BaseGameData&>(r.avatar)
                                                              : static_cast<const BaseGameData&>(r.paint);
    // The same shop plays both the checkout and the garage, so payments and grants land in one
    // list and their order can be compared.
    EXPECT_EQ(GaragePurchase::Buy(record, shop, shop), c.refusal);
    EXPECT_EQ(shop.steps, c.steps);
  }
}

// Neither record is owned in this shop, yet the select succeeds: Select asks for a profile and a
// car or avatar, not for ownership. A caller that needs that rule has to check it beforehand.
TEST(GaragePurchase, ASelectMakesTheRecordActiveReportsShowsAndSaves) {
  SaleRecords r;
  struct Case {
    const char* name;
    // Points into the records above, which are declared first and so outlive the table.
    const BaseGameData* record;
    bool profile;
    bool selected;
    Steps steps;
  };
  const std::vector<Case> cases = {
      {"a car", &r.car, true, true, {"car 3 active", "selected car_roadster", "shown", "save"}},
      {"an avatar",
       &r.avatar,
       true,
       true,
       {"avatar 2 active", "character wears AvatarMechanic", "selected avatar_mechanic", "shown", "save"}},
      {"no profile", &r.car, false, false, {}},
      {"a paint", &r.paint, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGarageShop shop;
    shop.profile = c.profile;
    EXPECT_EQ(GaragePurchase::Select(*c.record, shop), c.selected);
    EXPECT_EQ(shop.steps, c.steps);
  }
}

// Through the running game: the economy's price leaves the cash wallet once, the profile owns and
// drives the car and has it saved, the garage's list and the player manager follow; a second buy
// of the owned car is refused and charges nothing; an avatar bought in crypto goes into the
// character save.
TEST(GaragePurchase, TheLiveServicesPayGrantShowAndSave) {
  TempFolder data;
  GarageWorld w(data.Path());
  w.garage->Show();
  w.Settle();
  Interface::GaragePurchaseServices services(*w.garage);
  GarageCheckout checkout;
  const Data::VehicleData* roadster = w.Car("Roadster");
  // The price is read from the running economy instead of being written down, so the test holds
  // when the price table changes.
  const int32_t price = w.economy->Prices().VehiclePrice(roadster->priceTier);
  // A free car would already count as owned and the buy would be refused, so the rest makes sense
  // only for a real price.
  ASSERT_GT(price, 0);
  EXPECT_EQ(GaragePurchase::Price(*roadster, checkout), price);
  // The extra 70 is what must remain: a second charge or a wrong price would leave another amount.
  w.holder->SetPlayerCash(price + 70);
  // The count is taken before the buy, so that the last call checked below is known to come from
  // the buy and not from showing the garage.
  const size_t calls = w.player->calls.size();
  EXPECT_EQ(GaragePurchase::Buy(*roadster, checkout, services), PurchaseRefusal::None);
  EXPECT_EQ(w.Cash(), 70);
  EXPECT_TRUE(w.holder->GetVehicleOwned(roadster->entityIndex));
  EXPECT_EQ(w.holder->playerVehicleIndex, roadster->entityIndex);
  EXPECT_EQ(w.Events("select_content"), 1u);
  ASSERT_GT(w.player->calls.size(), calls);
  EXPECT_EQ(w.player->calls.back(), "SetCurrentVehicleAndAvatar");
  EXPECT_TRUE(w.ui.IsActive("VehicleSelectionMenu/Window/List/Content/Roadster/Purchased"));
  const std::string& profile = w.holder->ProfileName();
  // Reads the stored values directly, past the holder, to show that the buy reached the save and
  // not just the values in memory.
  EXPECT_EQ(Progress::GameData::GetCash(profile), 70);
  EXPECT_TRUE(Progress::GameData::GetVehicleOwned(roadster->entityIndex, profile));

  // The wallet is filled to the full price again, so the refusal can come only from ownership and
  // not from a lack of money.
  w.holder->SetPlayerCash(price);
  EXPECT_EQ(GaragePurchase::Buy(*roadster, checkout, services), PurchaseRefusal::AlreadyOwned);
  EXPECT_EQ(w.Cash(), price);
  EXPECT_EQ(w.Events("select_content"), 1u);

  const Data::AvatarData* mechanic = w.records.avatars[1];
  Interface::GaragePurchaseServices avatarServices(*w.avatars);
  // Exactly the price, so a successful buy empties the crypto wallet to 0.
  w.holder->SetPlayerCrypto(GaragePurchase::Price(*mechanic, checkout));
  EXPECT_EQ(GaragePurchase::Buy(*mechanic, checkout, avatarServices), PurchaseRefusal::None);
  EXPECT_EQ(w.holder->GetPlayerCrypto(), 0);
  EXPECT_EQ(w.holder->playerAvatarIndex, mechanic->entityIndex);
  EXPECT_EQ(w.player->avatarSaves, (std::vector<std::string>{mechanic->entityPrefabName}));
  EXPECT_TRUE(Progress::GameData::GetAvatarOwned(mechanic->entityIndex, profile));
}

}  // namespace
}  // namespace GameAssets::Scripts::Economy
