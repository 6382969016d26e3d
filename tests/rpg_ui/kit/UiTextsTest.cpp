/*
 * Runs tables of inputs through the UiTexts helpers and compares the exact strings shown:
 * placeholder formats, grouped numbers and clock times. Format cases also count warnings, since a
 * format that cannot be filled comes back unchanged instead of failing.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {
namespace {

// One row: a format, its arguments and the expected result. A row is also malformed when it asks
// for more arguments than it gets, as "{0}: {1}" does with one.
struct FormatCase {
  const char* format;
  std::vector<std::string_view> args;
  const char* shown;
  bool malformed;  // shown as it stands, with one warning
};

TEST(UiTextsTest, CompositeFormatsAndTheOnesThatDoNotRead) {
  const std::vector<FormatCase> cases = {
      {"{0}", {"Sword"}, "Sword", false},
      {"{0}: {1}/{2}", {"Strength", "3", "10"}, "Strength: 3/10", false},
      {"{4}{3}{2}{1}{0}", {"a", "b", "c", "d", "e"}, "edcba", false},
      {"{0} and {0}", {"x"}, "x and x", false},
      {"{{0}} is {0}", {"shown"}, "{0} is shown", false},
      {"no placeholder", {"unused"}, "no placeholder", false},
      {"Health: {0", {"5"}, "Health: {0", true},
      {"Health: 5}", {"5"}, "Health: 5}", true},
      {"{0}: {1}", {"only one"}, "{0}: {1}", true},
      {"{}", {"x"}, "{}", true},
      {"{x}", {"x"}, "{x}", true},
      {"{-1}", {"x"}, "{-1}", true},
      {"{0:N0}", {"x"}, "{0:N0}", true},
      {"{99999999999999999999}", {"x"}, "{99999999999999999999}", true},
  };
  for (const FormatCase& c : cases) {
    // A new capture for each row keeps the warning count to that row alone.
    Engine::LogCapture log;
    EXPECT_EQ(UiTexts::Format(c.format, c.args), c.shown) << c.format;
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.malformed ? 1u : 0u) << c.format;
  }
}

TEST(UiTextsTest, NumberForms) {
  // One value in three forms: no decimals with blank or comma grouping, and two decimals with
  // blanks. A negative that rounds to zero loses its sign: -0.125 gives "0" without decimals but
  // "-0.13" with two.
  struct Case {
    double value;
    const char* n0Blank;
    const char* n0Comma;
    const char* n2Blank;
  };
  // Halves are exact in binary here, so they show the rounding away from zero.
  const std::vector<Case> cases = {
      {0, "0", "0", "0.00"},
      {1500, "1 500", "1,500", "1 500.00"},
      {2.5, "3", "3", "2.50"},
      {-2.5, "-3", "-3", "-2.50"},
      {0.125, "0", "0", "0.13"},
      {-0.125, "0", "0", "-0.13"},
      {1234567.875, "1 234 568", "1,234,568", "1 234 567.88"},
      {-0.001, "0", "0", "0.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UiTexts::N0(c.value), c.n0Blank) << c.value;
    EXPECT_EQ(UiTexts::N0(c.value, false), c.n0Comma) << c.value;
    EXPECT_EQ(UiTexts::N2(c.value), c.n2Blank) << c.value;
  }
  // A float of this size has no room for a fraction, so the literal is already 9876543 before it
  // is formatted.
  EXPECT_EQ(UiTexts::N2(9876543.215f, false), "9,876,543.00");
  EXPECT_EQ(UiTexts::Number(-1234567), "-1 234 567");
}

TEST(UiTextsTest, HoursMinutesSeconds) {
  const std::vector<std::pair<double, const char*>> cases = {
      {0, "00:00:00"},     {59.9, "00:00:59"},  {3725, "01:02:05"},
      {86399, "23:59:59"}, {90000, "01:00:00"},  // 25 hours: the hours run within a day
  };
  // Fractions of a second are dropped, so 59.9 stays at 59. For 90000, taking off a day of 86400
  // leaves 3600, shown as "01:00:00".
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(UiTexts::HoursMinutesSeconds(seconds), shown) << seconds;
}

}  // namespace
}  // namespace Varkendel
