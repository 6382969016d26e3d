/*
 * Checks how numbers become display text in three styles, with comma groups, with space groups and
 * without groups, and how integers are padded with zeros. Rounding works on the value the double
 * really holds, so halves that decimal notation suggests may not be halves at all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/util/NumberText.h"

namespace {

using Engine::NumberText;

// One value with its expected text in the three styles; the digits must agree and differ in the
// separator alone.
struct RealCase {
  double value;
  int decimals;
  const char* grouped;
  const char* spaced;
  const char* fixed;
};

TEST(NumberText, RealsRoundHalfAwayFromZeroAndGroup) {
  const RealCase cases[] = {
      {0.0, 0, "0", "0", "0"},
      {1500.0, 0, "1,500", "1 500", "1500"},
      {1234567.0, 0, "1,234,567", "1 234 567", "1234567"},
      {-1234567.891, 2, "-1,234,567.89", "-1 234 567.89", "-1234567.89"},
      {999.5, 0, "1,000", "1 000", "1000"},
      {2.5, 0, "3", "3", "3"},
      {-2.5, 0, "-3", "-3", "-3"},
      {0.125, 2, "0.13", "0.13", "0.13"},
      {1.005, 2, "1.00", "1.00", "1.00"},                        // the double is just below 1.005
      {999999.995, 2, "999,999.99", "999 999.99", "999999.99"},  // just below the half
      {999999.5, 0, "1,000,000", "1 000 000", "1000000"},        // carry through every digit
      {-0.4, 0, "0", "0", "0"},
      {-0.0, 2, "0.00", "0.00", "0.00"},
      {123.0, 0, "123", "123", "123"},
      {1234.0, 0, "1,234", "1 234", "1234"},
      {12.345, 1, "12.3", "12.3", "12.3"},
      {9.95, 1, "9.9", "9.9", "9.9"},  // the double is just below 9.95
      {1e21, 0, "1,000,000,000,000,000,000,000", "1 000 000 000 000 000 000 000", "1000000000000000000000"},
  };
  for (const RealCase& c : cases) {
    // Names the failing row, since the three checks below share one line each for the whole table.
    SCOPED_TRACE(std::to_string(c.value) + " d" + std::to_string(c.decimals));
    EXPECT_EQ(NumberText::Grouped(c.value, c.decimals), c.grouped);
    EXPECT_EQ(NumberText::Spaced(c.value, c.decimals), c.spaced);
    EXPECT_EQ(NumberText::Fixed(c.value, c.decimals), c.fixed);
  }
}

TEST(NumberText, IntegersAndFloats) {
  EXPECT_EQ(NumberText::Spaced(int32_t{1500}), "1 500");
  EXPECT_EQ(NumberText::Grouped(int32_t{-1000}, 2), "-1,000.00");
  // The magnitude of this minimum does not fit in an int64_t, so simply negating it would
  // overflow.
  EXPECT_EQ(NumberText::Grouped(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
  // Above the int64_t range, so a detour through a signed type would show up as a wrong number.
  EXPECT_EQ(NumberText::Grouped(std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,551,615");
  EXPECT_EQ(NumberText::Grouped(int16_t{-999}), "-999");
  EXPECT_EQ(NumberText::Fixed(2.25f, 1), "2.3");  // 2.25 is exact: half away from zero
  EXPECT_EQ(NumberText::Fixed(0.1f, 2), "0.10");
  EXPECT_EQ(NumberText::Grouped(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(NumberText::Grouped(-std::numeric_limits<float>::infinity()), "-Infinity");
  // A negative count of decimals acts as 0: no point and no digits after it.
  EXPECT_EQ(NumberText::Fixed(1.0, -3), "1");
  EXPECT_EQ(NumberText::Fixed(1.0, 99), "1.00000000000000000000");  // clamped to 20
}

TEST(NumberText, Padded) {
  struct Case {
    int64_t value;
    int digits;
    const char* text;
  };
  // The count is a minimum of digits and leaves the sign out: -5 with 2 gives "-05", and 123 with
  // 2 is not cut.
  const Case cases[] = {{5, 2, "05"},   {5, 3, "005"},     {123, 2, "123"}, {0, 2, "00"},
                        {-5, 2, "-05"}, {-123, 2, "-123"}, {7, 0, "7"},     {42, 1, "42"}};
  for (const Case& c : cases) EXPECT_EQ(NumberText::Padded(c.value, c.digits), c.text) << c.value;
  // uint8_t is usually a character type, so this also checks that 9 is written as a number.
  EXPECT_EQ(NumberText::Padded(uint8_t{9}, 3), "009");
}

}  // namespace
