// How a part is priced, bought, selected and fitted on a car or in a home: what each kind of part
// changes and in which order, the payment's refusals, the default vinyl and the restored look of
// the select; and once through the running game's paint screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/storage/TempFolder.h"
#include "progress/save/GameData.h"
#include "screens/garage/PartPurchaseServices.h"
#include "support/FakeGarageShop.h"
#include "support/GarageWorld.h"
#include "systems/economy/GarageCheckout.h"
#include "systems/economy/IPartPurchaseServices.h"
#include "systems/economy/PartPurchase.h"

namespace GameAssets::Scripts::Economy {
namespace {

using Data::CurrencyType;
using Steps = std::vector<std::string>;

// A car at index 0 of the Prime club (1) with its default vinyl 20, a home at index 7 of class C
// (3), an avatar, and one part of each kind: paint 10, vinyl 11, wheels 12, engine 13, turbo 14
// and a part of no kind 15.
struct PartRecords {
  Data::VehicleData car;
  Data::PropertyData home;
  Data::AvatarData avatar;
  Data::PaintCustomizationData paint, vinyl, defaultVinyl;
  Data::WheelCustomizationData wheels;
  Data::EngineCustomizationData engine;
  Data::TurboCustomizationData turbo;
  Data::CustomizationData other;

  PartRecords() {
    car.entityIndex = 0;
    car.racingClubType = Data::RacingClubType::Prime;
    car.vinyl = &defaultVinyl;
    defaultVinyl.entityIndex = 20;
    defaultVinyl.isVinyl = true;
    home.entityIndex = 7;
    home.propertyClass = Data::PropertyClassType::ClassC;
    paint.entityIndex = 10;
    paint.analyticsEvent = "paint_crimson";
    paint.currencyType = CurrencyType::Cash;
    paint.priceTier = Data::PartPriceTier::CashT2;
    vinyl.entityIndex = 11;
    vinyl.isVinyl = true;
    wheels.entityIndex = 12;
    engine.entityIndex = 13;
    turbo.entityIndex = 14;
    other.entityIndex = 15;
  }
};

// A part on an owner, with a profile or none, and the steps a fit or select takes.
struct PartCase {
  const char* name;
  const Data::CustomizationData* part;
  const EntityData* owner;
  bool profile;
  Steps steps;
};

void ExpectSteps(const std::vector<PartCase>& cases,
                 void (*call)(const Data::CustomizationData&, const EntityData&, IPartPurchaseServices&)) {
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGarageShop shop;
    shop.profile = c.profile;
    call(*c.part, *c.owner, shop);
    EXPECT_EQ(shop.steps, c.steps);
  }
}

TEST(PartPurchase, EachKindOfPartIsFittedOwnedShownAndSoundedThenTheMapUpdates) {
  PartRecords r;
  const std::vector<PartCase> cases = {
      {"a paint",
       &r.paint,
       &r.car,
       true,
       {"paint 10 on car 0", "part 10 owned", "card of car 0", "paint sound", "map"}},
      {"a vinyl",
       &r.vinyl,
       &r.car,
       true,
       {"vinyl 11 on car 0", "part 11 owned", "card of car 0", "paint sound", "map"}},
      {"wheels",
       &r.wheels,
       &r.car,
       true,
       {"wheels 12 on car 0", "part 12 owned", "card of car 0", "repair sound", "map"}},
      {"an engine", &r.engine, &r.car, true, {"engine 13 on car 0", "card of car 0", "repair sound", "map"}},
      {"a turbo", &r.turbo, &r.car, true, {"turbo 14 on car 0", "card of car 0", "repair sound", "map"}},
      {"a part of no kind on a car", &r.other, &r.car, true, {"map"}},
      {"a part in a home", &r.paint, &r.home, true, {"part 10 in home 7", "map"}},
      {"an owner that is neither", &r.paint, &r.avatar, true, {"map"}},
      {"no profile", &r.paint, &r.car, false, {}},
  };
  ExpectSteps(cases, &PartPurchase::Fit);
}

TEST(PartPurchase, ABuyPaysTheOwnersPriceThenFitsShowsAndSaves) {
  struct Case {
    const char* name;
    bool home;
    CurrencyType currency;
    bool economy;
    int32_t cash;
    PurchaseRefusal refusal;
    Steps steps;
  };
  const Steps carFitted = {
      "paint 10 on car 0", "part 10 owned", "card of car 0", "paint sound", "map", "shown", "save"};
  Steps paidOnCar = {"paid 21 cash for upgrade_paint_crimson"};  // 10 x tier 2 + the Prime club
  paidOnCar.insert(paidOnCar.end(), carFitted.begin(), carFitted.end());
  const std::vector<Case> cases = {
      {"on a car", false, CurrencyType::Cash, true, 21, PurchaseRefusal::None, paidOnCar},
      {"in a home, in crypto",
       true,
       CurrencyType::Coin,
       true,
       0,
       PurchaseRefusal::None,
       {"paid 23 crypto for upgrade_paint_crimson", "part 10 in home 7", "map", "shown", "save"}},
      {"in no currency, without an economy", false, CurrencyType::None, false, 0, PurchaseRefusal::None, carFitted},
      {"no economy", false, CurrencyType::Cash, false, 1000, PurchaseRefusal::NoEconomy, {}},
      {"short of cash", false, CurrencyType::Cash, true, 20, PurchaseRefusal::NotEnoughMoney, {"short of cash"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartRecords r;
    r.paint.currencyType = c.currency;
    FakeGarageShop shop;
    shop.economy = c.economy;
    shop.cash = c.cash;
    shop.crypto = 23;
    const EntityData& owner = c.home ? static_cast<const EntityData&>(r.home) : r.car;
    EXPECT_EQ(PartPurchase::Price(r.paint, owner, shop), c.home ? 23 : 21);
    EXPECT_EQ(PartPurchase::Buy(r.paint, owner, shop, shop), c.refusal);
    EXPECT_EQ(shop.steps, c.steps);
  }
  PartRecords r;
  EXPECT_EQ(PartPurchase::Price(r.paint, r.avatar, FakeGarageShop()), 0);
}

TEST(PartPurchase, ASelectPutsTheDefaultVinylBackForAPlainPaintAndRestoresTheLookAfterAnEmptyOne) {
  PartRecords r;
  r.vinyl.isEmpty = true;
  const std::vector<PartCase> cases = {
      {"a plain paint",
       &r.paint,
       &r.car,
       true,
       {"vinyl 20 on car 0", "paint 10 on car 0", "part 10 owned", "card of car 0", "paint sound", "map", "shown",
        "save"}},
      {"the empty vinyl",
       &r.vinyl,
       &r.car,
       true,
       {"vinyl 11 on car 0", "part 11 owned", "card of car 0", "paint sound", "map", "look restored", "shown", "save"}},
      {"an engine",
       &r.engine,
       &r.car,
       true,
       {"engine 13 on car 0", "card of car 0", "repair sound", "map", "shown", "save"}},
      {"a paint in a home", &r.paint, &r.home, true, {"part 10 in home 7", "map", "shown", "save"}},
      {"the empty vinyl without a profile", &r.vinyl, &r.car, false, {"look restored", "shown", "save"}},
  };
  ExpectSteps(cases, &PartPurchase::Select);
}

// Through the running game's paint screen on the profile's car: the economy's price for the car's
// club leaves the cash wallet, the paint is active and owned with the paint sound, the screen's
// entry shows it bought and the profile is saved.
TEST(PartPurchase, TheLiveServicesPayFitShowAndSave) {
  TempFolder data;
  GarageWorld w(data.Path());
  w.garage->Show();
  w.Settle();
  w.garage->ButtonCustomize();
  w.hub->Button_OpenVehiclePaintMenu();
  w.Settle();
  const Data::VehicleData* car = w.Car("Hatchback");
  ASSERT_EQ(w.paintScreen->customizationOwnerEntity, car);
  const Data::PaintCustomizationData* crimson = w.records.paints[1];
  ASSERT_EQ(crimson->Name(), "PaintCrimson");
  GarageCheckout checkout;
  const int32_t price = w.economy->Prices().VehicleCustomizationPrice(crimson, car->racingClubType);
  ASSERT_GT(price, 0);
  EXPECT_EQ(PartPurchase::Price(*crimson, *car, checkout), price);
  w.holder->SetPlayerCash(price + 5);
  Interface::PartPurchaseServices services(*w.paintScreen);
  EXPECT_EQ(PartPurchase::Buy(*crimson, *car, checkout, services), PurchaseRefusal::None);
  EXPECT_EQ(w.Cash(), 5);
  EXPECT_EQ(w.holder->GetPaintActive(car->entityIndex), crimson->entityIndex);
  EXPECT_TRUE(w.holder->GetCustomizationOwned(crimson->entityIndex));
  EXPECT_EQ(w.audio->Count("Paint"), 1u);
  EXPECT_TRUE(w.ui.IsActive("VehiclePaintScreen/Window/List/Content/PaintCrimson/Purchased"));
  const std::string& profile = w.holder->ProfileName();
  EXPECT_EQ(Progress::GameData::GetCash(profile), 5);
  EXPECT_EQ(Progress::GameData::GetPaintActive(car->entityIndex, -1, profile), crimson->entityIndex);
}

}  // namespace
}  // namespace GameAssets::Scripts::Economy
