/*
 * Tables of accepted and refused text for the integer and float parsers: a result is either the
 * exact value or nullopt, with spaces allowed around the number but not inside it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/util/InvariantParse.h"

namespace {

TEST(InvariantParse, Int16) {
  struct Case {
    const char* text;
    std::optional<int16_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"+42", 42},
      {"-42", -42},
      {"  7\t", 7},
      {"\n-8\r\n", -8},
      {"32767", 32767},
      {"-32768", -32768},
      {"0032767", 32767},
      {"-0", 0},
      {"32768", std::nullopt},
      {"-32769", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"- 5", std::nullopt},
      {"5 5", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"++1", std::nullopt},
      {"1,000", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::ParseInt16(c.text), c.value) << "'" << c.text << "'";
  // The explicit length 2 keeps the NUL in the text, so it counts as a stray character and does
  // not end the number at 1.
  EXPECT_EQ(Engine::ParseInt16(std::string("1\0", 2)), std::nullopt);
}

TEST(InvariantParse, Int32) {
  EXPECT_EQ(Engine::ParseInt32(" 2147483647 "), 2147483647);
  EXPECT_EQ(Engine::ParseInt32("-2147483648"), INT32_MIN);
  // One past either bound is refused; it neither wraps nor clamps to the nearest value.
  EXPECT_EQ(Engine::ParseInt32("2147483648"), std::nullopt);
  EXPECT_EQ(Engine::ParseInt32("-2147483649"), std::nullopt);
  // Above the int16 limit of 32767, so this fails if the 32-bit parser shares the narrower range.
  EXPECT_EQ(Engine::ParseInt32("40000"), 40000);
}

TEST(InvariantParse, Float) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  const Case cases[] = {
      {"1.5", 1.5f},
      {" -0.25 ", -0.25f},
      {"+3", 3.0f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"1e3", 1000.0f},
      {"2.5E-1", 0.25f},
      {"1e-50", 0.0f},
      {"", std::nullopt},
      {".", std::nullopt},
      {"e5", std::nullopt},
      {"1e", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"Infinity", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1e39", std::nullopt},
      {"1,5", std::nullopt},
      {"1.5f", std::nullopt},
      {"--1", std::nullopt},
  };
  // Too small and too large differ: 1e-50 is accepted as 0, while 1e39, beyond a float's maximum
  // of about 3.4e38, is refused.
  for (const Case& c : cases) EXPECT_EQ(Engine::ParseFloat(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
