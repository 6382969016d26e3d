/*
 * Checks the float colour, its byte counterpart and the HTML hex text, mainly by converting
 * between them and back. Text is parsed into a float colour, narrowed to bytes for exact
 * comparison, then written out and parsed again. The remaining tests cover refused input,
 * clamping, rounding and arithmetic.
 */
#include <gtest/gtest.h>

#include <string>

#include "MathExpect.h"
#include "engine/core/math/Color.h"

namespace Engine {
namespace {

TEST(ColorTest, HtmlRoundTrip) {
  struct Case {
    const char* html;
    Color32 parsed;
    const char* rgb;
    const char* rgba;
  };
  // A short form doubles each digit, so 8 becomes 0x88 = 136, and a missing alpha means 255. The
  // leading # is optional and lower case is accepted, but output is upper case without the #.
  const Case cases[] = {
      {"#FF8800", {255, 136, 0, 255}, "FF8800", "FF8800FF"},
      {"#12345678", {0x12, 0x34, 0x56, 0x78}, "123456", "12345678"},
      {"#ff00ffAA", {255, 0, 255, 0xAA}, "FF00FF", "FF00FFAA"},
      {"00FF7f", {0, 255, 127, 255}, "00FF7F", "00FF7FFF"},
      {"#F80", {255, 136, 0, 255}, "FF8800", "FF8800FF"},
      {"#F808", {255, 136, 0, 136}, "FF8800", "FF880088"},
      {"#000000", {0, 0, 0, 255}, "000000", "000000FF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    Color color;
    ASSERT_TRUE(Color::FromHtml(c.html, color));
    EXPECT_EQ(Color32(color), c.parsed);
    EXPECT_EQ(Color::ToHtmlRGB(color), c.rgb);
    EXPECT_EQ(Color::ToHtmlRGBA(color), c.rgba);
    Color again;
    ASSERT_TRUE(Color::FromHtml(std::string("#") + Color::ToHtmlRGBA(color), again));
    EXPECT_EQ(Color32(again), Color32(color));
  }
}

TEST(ColorTest, MalformedHtmlIsRefusedAndLeavesTheColour) {
  const char* cases[] = {"", "#", "#12345", "#1234567", "#123456789", "#GG0000", "##FF0000", "red", "#FF 000"};
  for (const char* html : cases) {
    SCOPED_TRACE(html);
    // Starting from a colour other than the default exposes a parser that writes some channels
    // before it finds the error.
    Color color = Color::cyan;
    EXPECT_FALSE(Color::FromHtml(html, color));
    EXPECT_EQ(color, Color::cyan);
  }
}

TEST(ColorTest, Color32ConversionClampsAndRounds) {
  // Out-of-range channels clamp to 0 and 255, and 0.5 * 255 = 127.5 rounds up to 128.
  EXPECT_EQ(Color32(Color(1.2f, -0.1f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
  EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
  EXPECT_EQ(Color::ToHtmlRGB(Color::yellow), "FFEB04");
  const Color widened = Color32(0, 51, 102, 255);
  EXPECT_EQ(widened, Color(0.0f, 0.2f, 0.4f, 1.0f));
  // Runs through every byte value, since truncating instead of rounding on the way back could lose
  // one step.
  for (int32_t v = 0; v < 256; ++v) {
    const Color32 c(static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v), 0, static_cast<uint8_t>(v));
    ASSERT_EQ(Color32(Color(c)), c);
  }
}

TEST(ColorTest, ArithmeticAndDefaults) {
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
  EXPECT_EQ(Color(), Color::clear);
  EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1.0f, 0.5f), Color(0.5f, 0.25f, 1.0f, 0.5f));
  // Addition does not clamp, and alpha is summed like the other channels: 1 + 1 = 2.
  EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
  EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color::gray);
  // The factor is clamped to 1, so 4 stops at the end colour.
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
  EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1.0f) == Color(0.500001f, 0.5f, 0.5f, 1.0f));
  EXPECT_TRUE(Color::grey == Color::gray);
}

}  // namespace
}  // namespace Engine
