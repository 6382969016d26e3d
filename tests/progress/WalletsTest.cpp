/*
 * Drives the economy of a WalletWorld through payments, refusals and top-ups, and checks what the
 * player would notice: balance, toast, warning, sound, panels and displayed text, plus log lines
 * and analytics counts. Money and fuel live in the holder, fuel under the car's entityIndex, while
 * energy and health belong to the character in use. The controller flag picks that character: the
 * live one in the open world, the saved record in the menu. Feedback piles up over the life of a
 * WalletWorld, so repeated checks either clear it or compare with a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/text/TranslationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/CrashReports.h"
#include "engine/storage/TempFolder.h"
#include "progress/save/GameData.h"
#include "support/TestCarEntity.h"
#include "support/WalletWorld.h"
#include "ui/framework/UserInfoPanel.h"

namespace GameAssets::Scripts::Economy {
namespace {

using Engine::AnalyticsNames::EventEarnCurrency;
using Engine::AnalyticsNames::EventSpendCurrency;
using Interface::TranslationManager;
using Interface::UserInfoPanel;

// The member order matters: data is built first because w takes its path, and it is destroyed
// last, so the folder outlives the world that uses it.
struct WalletTest : ::testing::Test {
  TempFolder data;
  WalletWorld w{data.Path()};
};

// Every payment of the game goes through these: the last coin is paid, the next one is refused
// with the store, whichever character is in use.
TEST(AdvertisementManagerTest, CreatingItSwitchesCrashCaptureOff) {
  // Capture is switched on first, so the false read at the end can only come from adding the
  // component.
  Engine::CrashReports::Instance().SetCaptureUnhandledExceptions(true);
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject::Create(world, "Ads")->AddComponent<AdvertisementManager>();
  EXPECT_FALSE(Engine::CrashReports::Instance().CaptureUnhandledExceptions());
}

// The menu pass has to run first, because EnterWorld is not undone inside the loop. The same
// payment must behave alike whichever character is in use.
TEST_F(WalletTest, SpendingCashToZeroIsPaidOnceThenOneMoreOpensTheStore) {
  for (const bool inWorld : {false, true}) {
    SCOPED_TRACE(inWorld ? "open world (live character)" : "menu (saved record)");
    if (inWorld) w.EnterWorld();
    w.holder->playerCash = 1500;
    // Both passes share one world, so by the second pass a spend and a failure are already
    // counted. The checks therefore look for one more than these baselines.
    const size_t spends = w.Events(std::string(EventSpendCurrency));
    const size_t failed = w.audio->Count("Failed");

    EXPECT_TRUE(w.economy->DeductCash(1500, "Hatchback"));
    EXPECT_EQ(w.holder->playerCash, 0);
    EXPECT_EQ(w.Events(std::string(EventSpendCurrency)), spends + 1);
    // Toasts group thousands with a space and put another after the sign, so 1500 reads "- 1 500".
    EXPECT_EQ(w.NewestToast(), "- 1 500");
    EXPECT_FALSE(w.store->IsVisible());

    EXPECT_FALSE(w.economy->DeductCash(1, "Hatchback"));
    // A refusal takes nothing and reports no spend event, so the spend count stays at the one
    // successful payment while the failure sound goes up by one.
    EXPECT_EQ(w.holder->playerCash, 0);
    EXPECT_EQ(w.audio->Count("Failed"), failed + 1);
    EXPECT_EQ(w.Events(std::string(EventSpendCurrency)), spends + 1);
    EXPECT_TRUE(w.store->IsVisible());
    EXPECT_TRUE(w.ui.IsActive("StoreScreen/Window"));
    w.Step(1.0f);
    EXPECT_EQ(w.ui.ReadText("StatsBar/Info/Cash"), "0");  // the store shows the stats bar
    // The store is closed again because the next pass expects it to be hidden after its successful
    // payment.
    w.store->Hide();
  }
}

// Tells the table test where a balance is kept: cash and crypto in the holder, fuel in the holder
// under the car's index, energy and health on the character in use.
enum class Balance : uint8_t { Cash, Crypto, Fuel, Energy, Health };

// The five balances at their limits. The live character is in use in the open world, the saved
// record in the menu; both cap at 100 HP and 200 MP.
TEST_F(WalletTest, TheFiveBalancesAtTheirLimits) {
  // Fuel is capped by the car's own tank, so that case starts 5 below whatever the capacity is.
  // Adding 20 fills the tank to the brim, yet the toast shows the 20 asked for, not the 5 that
  // fitted.
  const float tank = w.player->vehicle->defaultFuelTankCapacity;
  const int32_t kMax = std::numeric_limits<int32_t>::max();
  EconomyManager& e = *w.economy;
  // One row is one operation with all its visible results. Capped energy and health toasts show
  // what really changed: 150 + 80 stops at 200 and shows "+ 50", and a blow of 50 at 30 HP shows
  // "- 30". Cash shows the request instead: 500 added at 10 below the int32 limit shows "+ 500". A
  // negative amount is refused with a log line, but without toast, warning or failure sound.
  struct Case {
    const char* name;
    bool inWorld;
    Balance balance;
    // A double holds every int32 value and every float exactly, so one field type serves the
    // whole-number balances and the fuel without rounding.
    double start;
    // Returns an optional so that operations without a result and payments returning a bool fit in
    // one table. The lambdas capture e by reference and are called later, in the loop below.
    std::function<std::optional<bool>()> act;
    std::optional<bool> paid;  // none: the operation returns nothing
    double after;
    std::string toast;    // the newest toast; empty: none
    std::string warning;  // empty: none
    bool failedSound;     // a refusal's, or the one every warning plays
    bool evacuation;
    std::string debugLine;  // empty: not checked
  };
  // Adapts a call without a result: it runs f and yields nullopt, which equals the empty paid
  // field of the row. The toast of a payment may also differ from its balance change: 12.5 fuel
  // leaves 17.5 of 30 but is shown as "- 13", while the log line keeps -12.5.
  const auto none = [](auto f) {
    return [f]() -> std::optional<bool> {
      f();
      return std::nullopt;
    };
  };
  const std::string noFuel = TranslationManager::noFuel, noEnergy = TranslationManager::noEnergy,
                    lowHealth = TranslationManager::lowHealth;
  const auto paid = [](bool result) { return std::optional<bool>(result); };
  // clang-format off
  const std::vector<Case> cases = {
    // name                               world  balance          start     act                                          paid   after  toast    warning  failed evac  debug line
    {"energy at the maximum",             false, Balance::Energy, 200,      none([&] { e.AddEnergy(30, true); }),        {},    200,   "",      "",      false, false, "Add ENERGY: +0"},
    {"energy below the maximum, shown",   true,  Balance::Energy, 150,      none([&] { e.AddEnergy(80, true); }),        {},    200,   "+ 50",  "",      false, false, "Add ENERGY: +50"},
    {"energy recovery without a toast",   true,  Balance::Energy, 100,      none([&] { e.AddEnergy(5, false); }),        {},    105,   "",      "",      false, false, ""},
    {"health at the maximum",             true,  Balance::Health, 100,      none([&] { e.AddHealth(1000); }),            {},    100,   "",      "",      false, false, ""},
    {"health restored to the maximum",    false, Balance::Health, 40,       none([&] { e.AddHealth(1000); }),            {},    100,   "+ 60",  "",      false, false, ""},
    {"fuel beyond the tank",              true,  Balance::Fuel,   tank - 5, none([&] { e.AddFuel(20); }),                {},    tank,  "+ 20",  "",      false, false, "Add FUEL: +20"},
    {"fuel short, alive",                 true,  Balance::Fuel,   5,        [&] { return paid(e.DeductFuel(10)); },      false, 5,     "",      noFuel,  true,  true,  "Not enough FUEL!"},
    {"fuel short in the menu",            false, Balance::Fuel,   5,        [&] { return paid(e.DeductFuel(10)); },      false, 5,     "",      noFuel,  true,  false, ""},
    {"fuel paid",                         true,  Balance::Fuel,   30,       [&] { return paid(e.DeductFuel(12.5f)); },   true,  17.5,  "- 13",  "",      false, false, "Deduct FUEL: -12.5"},
    {"fuel exactly the price",            true,  Balance::Fuel,   3,        [&] { return paid(e.DeductFuel(3)); },       true,  0,     "- 3",   "",      false, false, ""},
    {"energy short",                      true,  Balance::Energy, 5,        [&] { return paid(e.DeductEnergy(10)); },    false, 5,     "",      noEnergy, true, false, "Not enough ENERGY!"},
    {"energy paid in full",               false, Balance::Energy, 150,      [&] { return paid(e.DeductEnergy(150)); },   true,  0,     "- 150", "",      false, false, "Deduct ENERGY: -150"},
    {"health below the amount",           false, Balance::Health, 30,       none([&] { e.DeductHealth(50); }),           {},    0,     "- 30",  lowHealth, true, false, ""},
    {"crypto paid",                       false, Balance::Crypto, 300,      [&] { return paid(e.DeductCrypto(300, "engine")); }, true, 0, "- 300", "",   false, false, "Deduct CRYPTO: -300"},
    {"crypto short",                      true,  Balance::Crypto, 299,      [&] { return paid(e.DeductCrypto(300, "engine")); }, false, 299, "",  "",    true,  false, "Not enough CRYPTO!"},
    {"cash past the largest balance",     false, Balance::Cash,   kMax - 10, none([&] { e.AddCash(500); }),              {},    kMax,  "+ 500", "",      false, false, "Add CASH: +500"},
    {"a negative addition",               true,  Balance::Cash,   1000,     none([&] { e.AddCash(-200); }),              {},    1000,  "",      "",      false, false, "AddCash: the amount -200 is refused"},
    {"a negative cash payment",           false, Balance::Cash,   1000,     [&] { return paid(e.DeductCash(-200, "x")); }, false, 1000, "",     "",      false, false, "DeductCash: the amount -200 is refused"},
    {"a negative fuel payment",           true,  Balance::Fuel,   10,       [&] { return paid(e.DeductFuel(-3)); },      false, 10,    "",      "",      false, false, "DeductFuel: the amount -3 is refused"},
    {"a negative health deduction",       true,  Balance::Health, 50,       none([&] { e.DeductHealth(-20); }),          {},    50,    "",      "",      false, false, "DeductHealth: the amount -20 is refused"},
  };
  // clang-format on
  e.debug = true;
  // Fuel is read and written through the holder with this index; the vehicle object supplies just
  // the index and the tank size.
  const int32_t car = w.player->vehicle->entityIndex;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the start value is written and before read() is called, since both go
    // through InUse(), which follows this flag.
    w.player->controller = c.inWorld;
    auto read = [&]() -> double {
      switch (c.balance) {
        case Balance::Cash: return w.holder->playerCash;
        case Balance::Crypto: return w.holder->playerCrypto;
        case Balance::Fuel: return w.holder->GetVehicleFuel(car);
        case Balance::Energy: return w.player->InUse().mp;
        case Balance::Health: return w.player->InUse().hp;
      }
      // Reached only by a value outside the enumerators, as each named case returns.
      return 0;
    };
    // Resets both characters so that no HP, MP or deaths carry over from the row before. It has to
    // precede the switch, which then overwrites the one tested value. The row "fuel short, alive"
    // also relies on a fresh character having HP above 0.
    w.player->saved = w.player->live = FakeWalletCharacter{};
    switch (c.balance) {
      case Balance::Cash: w.holder->playerCash = static_cast<int32_t>(c.start); break;
      case Balance::Crypto: w.holder->playerCrypto = static_cast<int32_t>(c.start); break;
      case Balance::Fuel: w.holder->SetVehicleFuel(car, static_cast<float>(c.start)); break;
      case Balance::Energy: w.player->InUse().mp = static_cast<int32_t>(c.start); break;
      case Balance::Health: w.player->InUse().hp = static_cast<int32_t>(c.start); break;
    }
    // Cleared after the setup and just before the act, so the newest toast and the warning can
    // only belong to this row.
    w.ClearFeedback();
    const size_t failed = w.audio->Count("Failed");
    Engine::LogCapture log;

    EXPECT_EQ(c.act(), c.paid);
    EXPECT_DOUBLE_EQ(read(), c.after);
    EXPECT_EQ(w.NewestToast(), c.toast);
    EXPECT_EQ(w.Warning(), c.warning);
    // Compares whether the sound played at all, not how often, because a refusal and a warning may
    // each have a reason to play it.
    EXPECT_EQ(w.audio->Count("Failed") > failed, c.failedSound);
    EXPECT_EQ(w.evacuation->IsVisible(), c.evacuation);
    if (!c.debugLine.empty()) {
      EXPECT_TRUE(log.Contains(c.debugLine)) << c.debugLine;
    }
    // A row may leave panels open: a short tank the evacuation, short crypto the store, low health
    // or energy the help. Left open, the evacuation would fail the visibility check of the next
    // row.
    w.evacuation->Hide();
    w.store->Hide();
    w.help->Hide();
  }
}

// A short tank offers the evacuation only to a living driver.
TEST_F(WalletTest, AShortTankDoesNotOfferTheEvacuationToTheDead) {
  // Entering the world rules out the menu as the reason for the hidden panel, since a short tank
  // offers no evacuation there either. What remains is the driver's 0 HP; the fuel warning is
  // still shown.
  w.EnterWorld();
  w.player->live.hp = 0;
  w.holder->SetVehicleFuel(w.player->vehicle->entityIndex, 1);
  EXPECT_FALSE(w.economy->DeductFuel(10));
  EXPECT_FALSE(w.evacuation->IsVisible());
  EXPECT_EQ(w.Warning(), TranslationManager::noFuel);
}

TEST_F(WalletTest, ACarTheProfileDoesNotHoldGetsNoFuelAndPaysNoTrip) {
  // Index 999 stands for a car without a fuel record in the holder. Adding fuel then logs an error
  // and shows no toast, and even a price of 1 is refused.
  GameAssets::Scripts::Data::VehicleData stranger;
  stranger.entityIndex = 999;
  stranger.defaultFuelTankCapacity = 50;
  w.player->vehicle = &stranger;
  Engine::LogCapture log;
  w.economy->AddFuel(10);
  EXPECT_EQ(w.NewestToast(), "");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't find runtime vehicle data"));
  EXPECT_FALSE(w.economy->DeductFuel(1));
}

// Health runs out once: the live character dies with its car as the last attacker, later blows
// at 0 HP kill nobody; in the menu nobody dies at all. LowHealth shows on every low blow.
TEST_F(WalletTest, HealthToZeroKillsTheLiveCharacterOnceWithItsCarAsLastAttacker) {
  auto* car = Engine::GameObject::Create(w.world, "PlayerCar")->AddComponent<TestSupport::TestCarEntity>();
  // The car is handed over here because the death record below must name this very entity as the
  // attacker.
  w.EnterWorld(car);
  w.player->live.hp = 12;
  size_t warnings = 0;
  // Clears the feedback after reading it, so a warning left by one blow is not counted again for
  // the next. Three of the four blows warn: those ending at 9, 0 and 0 HP.
  const auto blow = [&](int32_t value) {
    w.economy->DeductHealth(value);
    if (w.Warning() == TranslationManager::lowHealth) ++warnings;
    w.ClearFeedback();
  };
  blow(2);  // 10 left: no warning yet
  EXPECT_EQ(warnings, 0u);
  blow(1);   // 9
  blow(40);  // 0: taken 9, dead
  EXPECT_EQ(w.player->live.hp, 0);
  ASSERT_EQ(w.player->live.deaths.size(), 1u);
  EXPECT_EQ(w.player->live.deaths[0], car);
  blow(5);  // at 0 HP again
  EXPECT_EQ(w.player->live.deaths.size(), 1u);
  EXPECT_EQ(warnings, 3u);

  // From here the saved record takes the damage. 3 HP minus 10 stops at 0, and no death is
  // recorded.
  w.player->controller = false;
  w.player->saved.hp = 3;
  w.economy->DeductHealth(10);
  EXPECT_EQ(w.player->saved.hp, 0);
  EXPECT_TRUE(w.player->saved.deaths.empty());
}

// The two help panels open once per installation, also across a restart of the game.
TEST(WalletHelpTest, TheHealthAndEnergyHelpOpenOnceAndNotAfterARestart) {
  // Declared outside the inner block so the folder survives the first world. Destroying that world
  // and building another on the same path plays the part of the restart.
  TempFolder data;
  {
    WalletWorld w(data.Path());
    w.player->saved.hp = 20;
    // The health help opens below 15 HP: 20 - 5 leaves 15 and stays quiet, one more point opens
    // it. Energy works the same way with 99: 120 - 21 leaves 99, and 98 opens the panel.
    w.economy->DeductHealth(5);  // 15: not yet
    EXPECT_FALSE(w.help->IsVisible());
    w.economy->DeductHealth(1);  // 14
    EXPECT_TRUE(w.help->IsVisible());
    EXPECT_TRUE(w.ui.IsActive("HowToPlayScreen/Window/Panels/Health"));
    w.help->Hide();
    // The value is lower still at 13, so only the remembered first showing keeps the panel shut.
    w.economy->DeductHealth(1);
    EXPECT_FALSE(w.help->IsVisible());

    w.player->saved.mp = 120;
    EXPECT_FALSE(w.economy->DeductEnergy(500));  // refused: no help
    EXPECT_FALSE(w.help->IsVisible());
    EXPECT_TRUE(w.economy->DeductEnergy(21));  // 99: not yet
    EXPECT_FALSE(w.help->IsVisible());
    EXPECT_TRUE(w.economy->DeductEnergy(1));  // 98
    EXPECT_TRUE(w.ui.IsActive("HowToPlayScreen/Window/Panels/Energy"));
    EXPECT_FALSE(w.ui.IsActive("HowToPlayScreen/Window/Panels/Health"));
    w.help->Hide();
  }
  WalletWorld again(data.Path());
  // Read after the second world has started on the old folder, so the flag comes from what the
  // first one saved, and the manager's own copy must agree.
  EXPECT_TRUE(Progress::GameData::GetHealthHelp());
  EXPECT_TRUE(again.economy->showHealthHelp);
  // Both values lie far below their limits, so a lost flag would open a panel here.
  again.player->saved.hp = 5;
  again.player->saved.mp = 10;
  again.economy->DeductHealth(1);
  EXPECT_TRUE(again.economy->DeductEnergy(1));
  EXPECT_FALSE(again.help->IsVisible());
}

TEST_F(WalletTest, EarningReportsTheEventAndAnimatesTheBarToTheNewBalance) {
  // The old balance is set before the panel is shown, so the bar has to travel from 1000 to 1250.
  w.holder->playerCash = 1000;
  UserInfoPanel::Instance()->Show();
  const size_t earned = w.Events(std::string(EventEarnCurrency));
  w.economy->AddCash(250);
  EXPECT_EQ(w.Events(std::string(EventEarnCurrency)), earned + 1);
  // An exact count works here because the fixture is new for each test and nothing has been earned
  // before.
  EXPECT_EQ(w.audio->Count("Success"), 1u);
  w.Step(20.0f);  // one unit per step, the step limit then jumps
  EXPECT_EQ(w.ui.ReadText("StatsBar/Info/Cash"), "1 250");
}

}  // namespace
}  // namespace GameAssets::Scripts::Economy
