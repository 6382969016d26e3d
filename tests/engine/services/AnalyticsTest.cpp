/*
 * Sends game events through the Analytics service and checks what its backend receives. One test
 * uses the local backend and reads back the JSON lines file it writes; the other uses a fake that
 * keeps events in memory and can be told to fail. In both, collection has to be switched on before
 * events get through.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/FakeAnalyticsBackend.h"
#include "engine/services/LocalAnalyticsBackend.h"
#include "engine/services/ServiceTestSupport.h"

namespace Engine {
namespace {

// Parses each line as a JSON document of its own; a broken line throws and fails the test. The
// ordered type keeps the keys as written, which the comparison of parameter order depends on.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> lines;
  std::istringstream in(Testing::ReadText(file));
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

TEST(Analytics, EventsLandInTheJsonLinesFileWithTheirParameters) {
  Testing::TempFolder folder;
  World world;
  Analytics& analytics = world.Service<Analytics>();
  auto backend = std::make_unique<LocalAnalyticsBackend>(folder / "persistent");
  // Taken before the move below, after which backend is null.
  const std::filesystem::path file = backend->File();
  analytics.SetBackend(std::move(backend));

  EXPECT_FALSE(analytics.LogLevelStart(1, "race")) << "collection is off: dropped, not queued";
  analytics.SetAnalyticsCollectionEnabled(true);

  LogCapture capture;
  EXPECT_TRUE(analytics.LogEarnCurrency("Cash", 250));
  EXPECT_TRUE(analytics.LogSpendCurrency("refuel", "Coin", 40));
  EXPECT_TRUE(analytics.LogLevelStart(3, "race"));
  EXPECT_TRUE(analytics.LogLevelEnd(3, false, "parking", 4));
  EXPECT_TRUE(analytics.LogSelectContent("car_sedan"));
  EXPECT_TRUE(analytics.LogEvent("ads", {{"ads", "reward_earn_currency"}}));

  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 6u);
  struct Expected {
    const char* event;
    const char* params;  // in order
  } expected[] = {
      {"earn_currency", R"({"value":250,"currency_name":"Cash"})"},
      {"spend_currency", R"({"item_name":"refuel","currency_name":"Coin","value":40})"},
      {"level_start", R"({"level":3,"level_name":"race"})"},
      {"level_end", R"({"level":3,"success":"False","level_name":"parking","value":4})"},
      {"select_content", R"({"content":"car_sedan"})"},
      {"ads", R"({"ads":"reward_earn_currency"})"},
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(expected[i].event);
    EXPECT_EQ(lines[i]["event"], expected[i].event);
    // Compared as text, so a changed order of parameters fails as well as a changed value. The
    // bool of LogLevelEnd is expected as the string "False".
    EXPECT_EQ(lines[i]["params"].dump(), expected[i].params);
    // Numbering starts at 1 with the first event written: the one dropped while collection was off
    // used up no number.
    EXPECT_EQ(lines[i]["seq"], static_cast<int64_t>(i + 1));
  }
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "ANALYTICS: earn_currency value=250 currency_name=Cash"));
  EXPECT_TRUE(
      capture.Contains(LogLevel::Info, "ANALYTICS: level_end level=3 success=False level_name=parking value=4"));

  // A second backend on the same folder appends (a later run of the game).
  analytics.SetBackend(std::make_unique<LocalAnalyticsBackend>(folder / "persistent"));
  EXPECT_TRUE(analytics.LogSelectContent("avatar_1"));
  // Six lines from the first backend and one from the second.
  EXPECT_EQ(ReadLines(file).size(), 7u);
}

TEST(Analytics, BadEventsAreRefused) {
  World world;
  Analytics& analytics = world.Service<Analytics>();
  auto backend = std::make_unique<FakeAnalyticsBackend>();
  // The service owns the backend from here on; this pointer is good as long as no other backend is
  // set.
  FakeAnalyticsBackend* fake = backend.get();
  analytics.SetBackend(std::move(backend));
  analytics.SetAnalyticsCollectionEnabled(true);
  LogCapture capture;
  struct Case {
    const char* why;
    std::string name;
    std::vector<AnalyticsParameter> params;
  } cases[] = {
      {"no parameters", "rate", {}},
      {"five parameters", "rate", {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}},
      {"empty name", "", {{"rate", "high"}}},
      {"name with a space", "rate it", {{"rate", "high"}}},
      {"name too long", std::string(41, 'a'), {{"rate", "high"}}},
      {"bad parameter name", "rate", {{"9lives", "high"}}},
  };
  // Each case breaks a single rule and is otherwise well formed, so a refusal can be traced to
  // that rule.
  for (auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(analytics.LogEvent(c.name, c.params));
  }
  EXPECT_TRUE(fake->events.empty());
  // One logged error per refused event, and nothing handed to the backend.
  EXPECT_EQ(capture.Count(LogLevel::Error), std::size(cases));

  // Four parameters still pass, where five were refused above, and integers and text may be mixed.
  EXPECT_TRUE(analytics.LogEvent("rate", {{"a", 1}, {"b", "x"}, {"c", int64_t{3}}, {"d", 4u}}));
  ASSERT_EQ(fake->events.size(), 1u);
  // The unsigned 4 is held as int64_t; std::get would throw for another type.
  EXPECT_EQ(std::get<int64_t>(fake->events[0].parameters[3].value), 4);

  fake->failSends = true;
  // An event that is valid but can't be delivered gives false and a warning, where a malformed one
  // logs an error.
  EXPECT_FALSE(analytics.LogEvent("rate", {{"rate", "low"}})) << "a failed delivery never reaches the game as an error";
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not delivered"));
}

}  // namespace
}  // namespace Engine
