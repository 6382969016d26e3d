/*
 * Checks how FormatGameTime::ConvertFromSeconds turns seconds into minute, second and millisecond
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/loaders/FormatGameTime.h"

namespace GameAssets::Scripts::Loaders {
namespace {

TEST(FormatGameTimeTest, MinutesSecondsAndMilliseconds) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Whole hours are dropped: 3725 s is 1 h 2 min 5 s and reads 02:05.000. Rounding carries upward,
  // so 59.9996 s reaches 60.000 and shows as 01:00.000.
  const Case cases[] = {
      {0, "00:00.000"},       {83.4567, "01:23.457"}, {3725, "02:05.000"},
      {59.9996, "01:00.000"}, {3600, "00:00.000"},    {0.0005, "00:00.001"},  // halves away from zero
      {61.25, "01:01.250"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGameTime::ConvertFromSeconds(c.seconds), c.text) << c.seconds;
}

TEST(FormatGameTimeTest, NotANumberAndHugeDurationsAreRejected) {
  EXPECT_THROW(FormatGameTime::ConvertFromSeconds(std::nan("")), std::invalid_argument);
  // A finite value that is too large gets the same error type as infinity, unlike NaN.
  EXPECT_THROW(FormatGameTime::ConvertFromSeconds(1e18), std::overflow_error);
  EXPECT_THROW(FormatGameTime::ConvertFromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
}

}  // namespace
}  // namespace GameAssets::Scripts::Loaders
