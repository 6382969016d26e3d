/*
 * Pins the economy's price calls to a table of expected numbers and checks it twice against one
 * economy: first on the built-in values, then with a set of remote values applied. A table row
 * holds a callable that takes the economy as its argument, so the same rows serve both passes and
 * read whatever the economy holds at that moment. Some rows keep raw pointers to customization
 * records owned by the fixture, so the table is usable only while the fixture lives. The built-in
 * pass has to come before the world is settled, because settling lets the queued remote values
 * arrive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "engine/storage/TempFolder.h"
#include "support/EconomyWorld.h"
#include "systems/economy/EconomyPrices.h"

namespace GameAssets::Scripts::Economy {
namespace {

using namespace Data;

// One line of the report: the call, its arguments, and its result on the built-in values and
// after the remote values below have been applied.
struct Row {
  const char* method;
  // Used only in the failure message; the real arguments are fixed inside the callable, so the two
  // have to be changed together.
  const char* arguments;
  // Results are widened to double so that integer and float prices fit one table; a double holds a
  // 32-bit integer or a float exactly, so nothing is lost before the comparison.
  std::function<double(const EconomyManager&)> call;
  double builtIn;
  // Equal to the built-in number when none of the remote values reaches the call, which also
  // proves that the apply left that price alone.
  double remote;
};

// Keys not listed here keep their built-in values, so a row changes only through these. Changing a
// number means recomputing the second expected column, often in several rows: raceMult alone feeds
// race prizes, race unlock prices and race energy prices.
const nlohmann::json kRemoteValues = {{"basePrizeCashBase", 3000},
                                      {"raceMult", 2.0},
                                      {"parkingMult", 0.25},
                                      {"prizeMultPrime", 2.0},
                                      {"fuelCost", 12},
                                      {"restoreEnergyHomeConst", 5},
                                      {"carPriceCoinH15", 12500},
                                      {"repairPriceMillennium", 120},
                                      {"vehicleUpgradePrime", 2.0},
                                      {"propertyBaseLevelA", 3},
                                      {"baseEnergyCostT2", 60},
                                      {"curCashForAds", 750}};

// Makes an enum value that has no enumerator, such as club 9 or tier 21, to reach the fallback of
// a price call. Most such rows expect 0, but an unknown club leaves the base event prize
// unmultiplied, and an unknown property class has base level 1.
template <class E>
E Outside(int32_t v) {
  return static_cast<E>(v);
}

class EconomyPriceReportTest : public ::testing::Test {
 protected:
  // Gives the records the tiers that the table's expected prices assume. The records already exist
  // here, because their member initializers run before this body.
  EconomyPriceReportTest() {
    engine->priceTier = PartPriceTier::CashT3;
    body->priceTier = PartPriceTier::CashT1;
    vinyl->priceTier = PartPriceTier::CashT1;
    // The tier is the same as the plain paint's, so the flag alone accounts for the difference
    // between the two rows: 7500 against 1500 built-in, 10000 against 2000 after the remote
    // values.
    vinyl->isVinyl = true;
    coinBody->priceTier = PartPriceTier::CoinT1;
    // This record is also passed to the vehicle price call, where a property record is the wrong
    // kind and has to give 0.
    furniture->priceTier = PartPriceTier::CashT2;
  }

  // Builds the rows without calling any price, since each callable runs only when it is given an
  // economy. The rounding cases come first and the fixed table is appended to them.
  std::vector<Row> Report() const {
    using P = const EconomyPrices&;
    // Adapts a function of the price table to the row's signature. It asks the economy for its
    // prices on every call instead of keeping a reference, so a row built before the remote values
    // arrive still sees them afterwards.
    auto prices = [](auto fn) { return [fn](const EconomyManager& e) { return static_cast<double>(fn(e.Prices())); }; };
    // The lambdas copy these raw pointers because std::function needs a copyable callable, which a
    // captured unique_ptr would prevent. Ownership stays with the fixture.
    const auto* eng = engine.get();
    const auto* bod = body.get();
    const auto* vin = vinyl.get();
    const auto* coin = coinBody.get();
    const auto* fur = furniture.get();
    std::vector<Row> rows;
    // The expected numbers follow rounding to tens below 1000 and to hundreds from there on, with
    // exact halves going to the even step. So 15 (1.5 tens) and 25 (2.5 tens) both give 20, 1050
    // (10.5 hundreds) gives 1000 and 1150 (11.5) gives 1200. The sign does not change the rule, as
    // -25 gives -20, and 3e9 is held at the largest 32-bit integer instead of overflowing. The
    // init capture copies x because C++17 does not allow a structured binding to be captured by
    // name.
    for (auto [x, expected] : std::vector<std::pair<float, double>>{{5, 0},
                                                                    {6, 10},
                                                                    {15, 20},
                                                                    {25, 20},
                                                                    {35, 40},
                                                                    {985, 980},
                                                                    {995, 1000},
                                                                    {999, 1000},
                                                                    {999.5f, 1000},
                                                                    {1049, 1000},
                                                                    {1050, 1000},
                                                                    {1051, 1100},
                                                                    {1150, 1200},
                                                                    {1250, 1200},
                                                                    {2450, 2400},
                                                                    {12345.6f, 12300},
                                                                    {-25, -20},
                                                                    {3e9f, 2147483647}})
      rows.push_back({"RoundPrice", "x", [v = x](const EconomyManager&) { return EconomyPrices::RoundPrice(v); },
                      expected, expected});
    const RacingClubType prime = RacingClubType::Prime;
    // The prize rows fit a position share of 1, 1/2, 1/4 or 1/16 that is rounded before the race
    // or parking multiplier and again after it. For second place in a Prime race with the remote
    // values, 6100 / 2 = 3050 rounds to 3000, and times 2 gives 6000; rounding only at the end
    // would give 6100. Customization rows round as well: the built-in engine price for Prime is
    // 7500 * 1.5 = 11250, which becomes 11200, while the plain engine price stays 7500 for either
    // club.
    const std::vector<Row> fixed = {
        {"BaseEventPrize", "CashT1 Prime", prices([=](P p) { return p.BaseEventPrize(EventPriceTier::CashT1, prime); }),
         3690, 6100},
        {"BaseEventPrize", "Free Prime", prices([=](P p) { return p.BaseEventPrize(EventPriceTier::Free, prime); }),
         3690, 6100},
        {"BaseEventPrize", "CashT1 club 9",
         prices([](P p) { return p.BaseEventPrize(EventPriceTier::CashT1, Outside<RacingClubType>(9)); }), 2050, 3050},
        {"BaseEventPrize", "tier 21 Prime",
         prices([=](P p) { return p.BaseEventPrize(Outside<EventPriceTier>(21), prime); }), 0, 0},
        {"RaceEventPrize", "1st CashT1 Prime",
         prices([=](P p) { return p.RaceEventPrize(EventPositionType::Position1St, EventPriceTier::CashT1, prime); }),
         3700, 12200},
        {"RaceEventPrize", "2nd CashT1 Prime",
         prices([=](P p) { return p.RaceEventPrize(EventPositionType::Position2Nd, EventPriceTier::CashT1, prime); }),
         1800, 6000},
        {"RaceEventPrize", "3rd CashT1 Prime",
         prices([=](P p) { return p.RaceEventPrize(EventPositionType::Position3Rd, EventPriceTier::CashT1, prime); }),
         920, 3000},
        {"RaceEventPrize", "runner-up CashT1 Prime",
         prices([=](P p) { return p.RaceEventPrize(EventPositionType::RunnerUp, EventPriceTier::CashT1, prime); }), 230,
         760},
        {"RaceEventPrize", "position 4 CashT1 Prime",
         prices([=](P p) { return p.RaceEventPrize(Outside<EventPositionType>(4), EventPriceTier::CashT1, prime); }), 0,
         0},
        {"ParkingEventPrize", "1st CashT1 Prime", prices([=](P p) {
           // Built-in, the base of 3690 rounds to 3700, half of that is 1850, and 18.5 hundreds
           // goes to the even 1800. With the remote values, 6100 * 0.25 = 1525 gives 1500.
           return p.ParkingEventPrize(EventPositionType::Position1St, EventPriceTier::CashT1, prime);
         }),
         1800, 1500},
        {"ParkingEventPrize", "2nd CashT1 Prime", prices([=](P p) {
           // Half of 3690 is 1845, rounded to 1800 and then halved by the parking multiplier to
           // 900. With the remote values, 3050 becomes 3000 and a quarter of it is 750, which is
           // below 1000 and so is rounded to tens.
           return p.ParkingEventPrize(EventPositionType::Position2Nd, EventPriceTier::CashT1, prime);
         }),
         900, 750},
        {"ParkingEventPrize", "3rd CashT1 Prime", prices([=](P p) {
           // A quarter of 3690 is 922.5, rounded to 920 and halved to 460. With the remote values,
           // 1525 becomes 1500, a quarter of it is 375, and 37.5 tens goes to the even 380.
           return p.ParkingEventPrize(EventPositionType::Position3Rd, EventPriceTier::CashT1, prime);
         }),
         460, 380},
        {"ParkingEventPrize", "runner-up CashT1 Prime",
         prices([=](P p) { return p.ParkingEventPrize(EventPositionType::RunnerUp, EventPriceTier::CashT1, prime); }),
         120, 100},
        {"BaseEventUnlockPrice", "CashT3 Prime",
         prices([=](P p) { return p.BaseEventUnlockPrice(EventPriceTier::CashT3, prime); }), 324, 360},
        {"RaceUnlockPrice", "CashT3 Prime",
         prices([=](P p) { return p.RaceUnlockPrice(EventPriceTier::CashT3, prime); }), 320, 720},
        {"ParkingUnlockPrice", "CashT3 Prime",
         prices([=](P p) { return p.ParkingUnlockPrice(EventPriceTier::CashT3, prime); }), 160, 90},
        {"RaceUnlockPrice", "Free Prime", prices([=](P p) { return p.RaceUnlockPrice(EventPriceTier::Free, prime); }),
         0, 0},
        {"RaceEnergyPrice", "EnergyT1", prices([](P p) { return p.RaceEnergyPrice(EnergyPriceTier::EnergyT1); }), 20,
         50},
        {"RaceEnergyPrice", "EnergyT2", prices([](P p) { return p.RaceEnergyPrice(EnergyPriceTier::EnergyT2); }), 50,
         120},
        {"ParkingEnergyPrice", "EnergyT1", prices([](P p) { return p.ParkingEnergyPrice(EnergyPriceTier::EnergyT1); }),
         10, 10},
        {"ParkingEnergyPrice", "EnergyT2", prices([](P p) { return p.ParkingEnergyPrice(EnergyPriceTier::EnergyT2); }),
         20, 20},
        {"RaceEnergyPrice", "tier 2", prices([](P p) { return p.RaceEnergyPrice(Outside<EnergyPriceTier>(2)); }), 0, 0},
        {"ParkingEventTimer", "60 1st",
         prices([](P p) { return p.ParkingEventTimer(60, EventPositionType::Position1St); }), 60, 60},
        {"ParkingEventTimer", "60 2nd",
         prices([](P p) { return p.ParkingEventTimer(60, EventPositionType::Position2Nd); }), 64, 64},
        {"ParkingEventTimer", "60 3rd",
         prices([](P p) { return p.ParkingEventTimer(60, EventPositionType::Position3Rd); }), 70, 70},
        {"ParkingEventTimer", "60 runner-up",
         prices([](P p) { return p.ParkingEventTimer(60, EventPositionType::RunnerUp); }), 60, 60},
        {"ClubRaceIndex", "Prime 5", prices([=](P p) { return p.ClubRaceIndex(prime, 5); }), 200005, 200005},
        {"ClubParkingIndex", "Prime 5", prices([=](P p) { return p.ClubParkingIndex(prime, 5); }), 20005, 20005},
        {"ClubRaceIndex", "HyperDrive 5", prices([](P p) { return p.ClubRaceIndex(RacingClubType::HyperDrive, 5); }),
         900005, 900005},
        {"ClubRaceIndex", "club 9 5", prices([](P p) { return p.ClubRaceIndex(Outside<RacingClubType>(9), 5); }), 0, 0},
        {"ClubRaceLevel", "GearUp 3", prices([](P p) { return p.ClubRaceLevel(RacingClubType::GearUp, 3); }), 3, 3},
        {"ClubRaceLevel", "HyperDrive 3", prices([](P p) { return p.ClubRaceLevel(RacingClubType::HyperDrive, 3); }),
         27, 27},
        {"ClubParkingLevel", "Prime 2", prices([=](P p) { return p.ClubParkingLevel(prime, 2); }), 4, 4},
        {"ClubParkingLevel", "club -1 2",
         prices([](P p) { return p.ClubParkingLevel(Outside<RacingClubType>(-1), 2); }), 0, 0},
        {"VehiclePrice", "CoinH15", prices([](P p) { return p.VehiclePrice(VehiclePriceTier::CoinH15); }), 12000,
         12500},
        {"VehiclePrice", "CashG11", prices([](P p) { return p.VehiclePrice(VehiclePriceTier::CashG11); }), 15000,
         15000},
        {"VehiclePrice", "Free", prices([](P p) { return p.VehiclePrice(VehiclePriceTier::Free); }), 0, 0},
        {"VehiclePrice", "tier 75", prices([](P p) { return p.VehiclePrice(Outside<VehiclePriceTier>(75)); }), 0, 0},
        {"AvatarPrice", "CoinT5", prices([](P p) { return p.AvatarPrice(AvatarPriceTier::CoinT5); }), 1000, 1000},
        {"AvatarPrice", "tier 6", prices([](P p) { return p.AvatarPrice(Outside<AvatarPriceTier>(6)); }), 0, 0},
        {"PropertyPrice", "CashD2", prices([](P p) { return p.PropertyPrice(PropertyPriceTier::CashD2); }), 1053000,
         1053000},
        {"PropertyPrice", "tier 22", prices([](P p) { return p.PropertyPrice(Outside<PropertyPriceTier>(22)); }), 0, 0},
        {"RepairPricePerPercent", "Millennium",
         prices([](P p) { return p.RepairPricePerPercent(RacingClubType::Millennium); }), 110, 120},
        {"RepairPricePerPercent", "club 9",
         prices([](P p) { return p.RepairPricePerPercent(Outside<RacingClubType>(9)); }), 0, 0},
        {"VehicleCustomizationPrice", "engine CashT3 Prime",
         prices([=](P p) { return p.VehicleCustomizationPrice(eng, prime); }), 11200, 15000},
        {"VehicleCustomizationPrice", "body colour CashT1 Prime",
         prices([=](P p) { return p.VehicleCustomizationPrice(bod, prime); }), 1500, 2000},
        {"VehicleCustomizationPrice", "vinyl CashT1 Prime",
         prices([=](P p) { return p.VehicleCustomizationPrice(vin, prime); }), 7500, 10000},
        {"VehicleCustomizationPrice", "body colour CoinT1 GearUp",
         prices([=](P p) { return p.VehicleCustomizationPrice(coin, RacingClubType::GearUp); }), 10, 10},
        {"VehicleCustomizationPrice", "no record",
         prices([=](P p) { return p.VehicleCustomizationPrice(nullptr, prime); }), 0, 0},
        {"VehicleCustomizationPrice", "furniture record",
         prices([=](P p) { return p.VehicleCustomizationPrice(fur, prime); }), 0, 0},
        {"EnginePrice", "CashT3 Prime", prices([=](P p) { return p.EnginePrice(PartPriceTier::CashT3, prime); }), 7500,
         7500},
        {"EnginePrice", "CashT3 HyperDrive",
         prices([](P p) { return p.EnginePrice(PartPriceTier::CashT3, RacingClubType::HyperDrive); }), 7500, 7500},
        {"EnginePrice", "tier 19", prices([=](P p) { return p.EnginePrice(Outside<PartPriceTier>(19), prime); }), 0, 0},
        {"PropertyCustomizationPrice", "CashT2 ClassB",
         prices([=](P p) { return p.PropertyCustomizationPrice(fur, PropertyClassType::ClassB); }), 9000, 9000},
        {"PropertyCustomizationPrice", "CashT2 None",
         prices([=](P p) { return p.PropertyCustomizationPrice(fur, PropertyClassType::None); }), 6000, 6000},
        {"PropertyBaseLevel", "None", prices([](P p) { return p.PropertyBaseLevel(PropertyClassType::None); }), 1, 1},
        {"PropertyBaseLevel", "ClassA", prices([](P p) { return p.PropertyBaseLevel(PropertyClassType::ClassA); }), 2,
         3},
        {"PropertyBaseLevel", "ClassF", prices([](P p) { return p.PropertyBaseLevel(PropertyClassType::ClassF); }), 50,
         50},
        {"PropertyBaseLevel", "class 8", prices([](P p) { return p.PropertyBaseLevel(Outside<PropertyClassType>(8)); }),
         1, 1},
        {"PropertyUpgradeMultiplier", "None",
         prices([](P p) { return p.PropertyUpgradeMultiplier(PropertyClassType::None); }), 1, 1},
        {"VehicleUpgradeMultiplier", "club 9",
         prices([](P p) { return p.VehicleUpgradeMultiplier(Outside<RacingClubType>(9)); }), 1, 1},
        {"PropertyEnergyRecoveryPerSecond", "12", prices([](P p) { return p.PropertyEnergyRecoveryPerSecond(12); }), 22,
         17},
        {"CurrencyEarning", "CashForAds", prices([](P p) { return p.CurrencyEarning(StoreItemType::CashForAds); }), 500,
         750},
        {"CurrencyEarning", "None", prices([](P p) { return p.CurrencyEarning(StoreItemType::None); }), 0, 0},
        {"FuelCost", "", [](const EconomyManager& e) { return e.FuelCost(); }, 10, 12},
    };
    rows.insert(rows.end(), fixed.begin(), fixed.end());
    return rows;
  }

  // Compares exactly, without a tolerance, so a price that is off by one fails. The flag only
  // picks the expected column and the wording of the message; the caller must have brought the
  // economy into the matching state.
  static void Check(const std::vector<Row>& rows, const EconomyManager& economy, bool remote) {
    // A failed EXPECT does not stop the loop, so one run lists every row that differs.
    for (const Row& row : rows)
      EXPECT_EQ(row.call(economy), remote ? row.remote : row.builtIn)
          << row.method << "(" << row.arguments << ") " << (remote ? "after the remote values" : "built-in");
  }

  TempFolder folder;
  // Owns the locations that the test hands out as raw pointers. Growing the vector moves the
  // unique_ptrs but not the objects, so pointers taken earlier stay valid.
  std::vector<std::unique_ptr<LocationData>> locations;
  std::unique_ptr<EngineCustomizationData> engine = std::make_unique<EngineCustomizationData>();
  std::unique_ptr<PaintCustomizationData> body = std::make_unique<PaintCustomizationData>();
  std::unique_ptr<PaintCustomizationData> vinyl = std::make_unique<PaintCustomizationData>();
  std::unique_ptr<PaintCustomizationData> coinBody = std::make_unique<PaintCustomizationData>();
  std::unique_ptr<PropertyCustomizationData> furniture = std::make_unique<PropertyCustomizationData>();
};

// Uses one economy for both passes, so the second also shows that prices follow values applied
// after the economy was created.
TEST_F(EconomyPriceReportTest, BuiltInThenRemoteValues) {
  // Three races, two parking events, an empty slot and a location of another kind.
  std::vector<LocationData*> registry;
  // emplace_back returns the stored unique_ptr, so the registry gets the raw pointer while
  // ownership stays in the fixture.
  for (int i = 0; i < 3; ++i) registry.push_back(locations.emplace_back(std::make_unique<RaceData>()).get());
  for (int i = 0; i < 2; ++i) registry.push_back(locations.emplace_back(std::make_unique<ParkingData>()).get());
  // The empty slot and the plain location must add to neither total: seven entries give 3 races
  // and 2 parking events.
  registry.push_back(nullptr);
  registry.push_back(locations.emplace_back(std::make_unique<LocationData>()).get());
  EconomyWorld game(folder.Path(), registry);
  // Queued before the economy exists, so the answer is ready whenever its fetch asks for one.
  game.remoteBackend->Push(Engine::RemoteFetchResult::Ok(kRemoteValues));
  EconomyManager* economy = game.CreateEconomy();
  // The totals are expected straight after creation, before any frame has been run by Settle.
  EXPECT_EQ(economy->Counts().totalRacesNumber, 3);
  EXPECT_EQ(economy->Counts().totalParkingNumber, 2);
  const std::vector<Row> rows = Report();
  Check(rows, *economy, false);
  game.Settle();
  // Stops the test here if the apply did not happen; otherwise every row with a changed price
  // would fail and hide the single cause.
  ASSERT_EQ(economy->Tuning().BasePrizeCashBase(), 3000) << "the remote values were not applied";
  Check(rows, *economy, true);
}

}  // namespace
}  // namespace GameAssets::Scripts::Economy
