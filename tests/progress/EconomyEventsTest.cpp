/*
 * Sends a shared table of economy reports through EconomyEvents and compares what reaches the
 * analytics backend. Each row holds the call, the expected event name, its parameters in order and
 * the debug line. One test runs the rows before and after the economy has started, with the debug
 * switch on; the other runs them with the switch off. Settle separates the two states: reports
 * sent before it are dropped, not queued.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"
#include "support/EconomyWorld.h"

namespace GameAssets::Scripts::Economy {
namespace {

using Data::CurrencyType;
using Param = std::pair<std::string, std::variant<std::string, int64_t>>;

// Turns the parameters into name and value pairs that compare with ==. The order is kept, so a
// swapped pair of parameters fails the test.
std::vector<Param> Params(const Engine::AnalyticsEvent& event) {
  std::vector<Param> out;
  for (const auto& p : event.parameters) out.emplace_back(p.name, p.value);
  return out;
}

struct EventCase {
  std::function<void(EconomyEvents&)> send;
  std::string event;
  std::vector<Param> parameters;
  std::string debugLine;
};

// The explicit string and int64_t values pick the variant's alternative, so a number sent as text
// would not match. LevelEnd's success flag is expected as the text "True" or "False", and its
// value is left out of the debug line: 12, parking and True appear, the 3 does not.
const std::vector<EventCase>& Cases() {
  using S = std::string;
  // Built on the first call and then shared, so the returned reference stays valid for both tests.
  static const std::vector<EventCase> cases = {
      {[](EconomyEvents& e) { e.EarnCurrencyEvent(CurrencyType::Cash, 500); },
       "earn_currency",
       {{"value", int64_t{500}}, {"currency_name", S("Cash")}},
       "ANALYTICS: EarnCurrency Cash 500"},
      {[](EconomyEvents& e) { e.SpendCurrencyEvent(CurrencyType::Coin, 40, "upgrade_turbo"); },
       "spend_currency",
       {{"item_name", S("upgrade_turbo")}, {"currency_name", S("Coin")}, {"value", int64_t{40}}},
       "ANALYTICS: SpendCurrency Coin 40 item: upgrade_turbo"},
      {[](EconomyEvents& e) { e.LevelStartEvent(3, "race"); },
       "level_start",
       {{"level", int64_t{3}}, {"level_name", S("race")}},
       "ANALYTICS: LevelStart 3 race"},
      {[](EconomyEvents& e) { e.LevelEndEvent(12, true, 3, "parking"); },
       "level_end",
       {{"level", int64_t{12}}, {"success", S("True")}, {"level_name", S("parking")}, {"value", int64_t{3}}},
       "ANALYTICS: LevelEnd 12 parking True"},
      {[](EconomyEvents& e) { e.LevelEndEvent(12, false, 4, "race"); },
       "level_end",
       {{"level", int64_t{12}}, {"success", S("False")}, {"level_name", S("race")}, {"value", int64_t{4}}},
       "ANALYTICS: LevelEnd 12 race False"},
      {[](EconomyEvents& e) { e.SelectItemEvent("car_hatchback"); },
       "select_content",
       {{"content", S("car_hatchback")}},
       "ANALYTICS: SelectItem car_hatchback"},
      {[](EconomyEvents& e) { e.RateEvent("high"); }, "rate", {{"rate", S("high")}}, "ANALYTICS: rate_high"},
      {[](EconomyEvents& e) { e.FailEvent("x"); }, "failed", {{"failed", S("x")}}, "ANALYTICS: failed_x"},
      {[](EconomyEvents& e) { e.ShareEvent("screenshot"); },
       "shared",
       {{"shared", S("screenshot")}},
       "ANALYTICS: shared_screenshot"},
      {[](EconomyEvents& e) { e.SocialClickEvent("youtube"); },
       "social",
       {{"click", S("youtube")}},
       "ANALYTICS: social_youtube"},
      {[](EconomyEvents& e) { e.CrossPromoClickEvent("racer2"); },
       "crossPromo",
       {{"click", S("racer2")}},
       "ANALYTICS: crossPromo_racer2"},
      {[](EconomyEvents& e) { e.AdsEvent("reward", "earn_currency"); },
       "ads",
       {{"ads", S("reward_earn_currency")}},
       "ANALYTICS: ads_reward_earn_currency"},
  };
  return cases;
}

TEST(EconomyEventsTest, EachReportWithItsParametersInOrderAndItsDebugLine) {
  TempFolder folder;
  EconomyWorld game(folder.Path(), {});
  EconomyManager* economy = game.CreateEconomy(false, /*debugAnalyticsEvents=*/true);
  // One capture spans both halves of the test. That works because the first half is shown to log
  // no "ANALYTICS:" line.
  Engine::LogCapture log;
  // Before the economy has started, every report is dropped without a trace.
  for (const EventCase& c : Cases()) c.send(economy->Events());
  EXPECT_TRUE(game.analyticsBackend->events.empty());
  EXPECT_EQ(economy->Events().eventsCounter, 0);
  EXPECT_FALSE(log.Contains("ANALYTICS:"));

  // Lets the economy start. From here on the same calls must reach the backend.
  game.Settle();
  int32_t sent = 0;
  for (const EventCase& c : Cases()) {
    SCOPED_TRACE(c.debugLine);
    c.send(economy->Events());
    // The size grows by one per row, so a report sent twice is caught too. Being an ASSERT, it
    // also protects back() from an empty list.
    ASSERT_EQ(game.analyticsBackend->events.size(), static_cast<size_t>(sent + 1));
    const Engine::AnalyticsEvent& event = game.analyticsBackend->events.back();
    EXPECT_EQ(event.name, c.event);
    EXPECT_EQ(Params(event), c.parameters);
    EXPECT_TRUE(log.Contains(c.debugLine));
    // The macro evaluates its arguments once, so sent goes up by one per row and keeps pace with
    // the counter.
    EXPECT_EQ(economy->Events().eventsCounter, ++sent);
  }
}

// The switch governs the counter and the log lines but not the sending: all 12 rows arrive while
// eventsCounter stays 0.
TEST(EconomyEventsTest, WithoutTheDebugSwitchEventsAreSentButNotCounted) {
  TempFolder folder;
  EconomyWorld game(folder.Path(), {});
  EconomyManager* economy = game.CreateEconomy();
  game.Settle();
  Engine::LogCapture log;
  for (const EventCase& c : Cases()) c.send(economy->Events());
  EXPECT_EQ(game.analyticsBackend->events.size(), Cases().size());
  EXPECT_EQ(economy->Events().eventsCounter, 0);
  EXPECT_FALSE(log.Contains("ANALYTICS:"));
}

}  // namespace
}  // namespace GameAssets::Scripts::Economy
