/*
 * Converts colours between float channels, 8-bit channels and hex text. Both directions pass
 * through Color32, so text written from a colour holds its clamped, rounded bytes, and parsed text
 * reaches the float colour as bytes divided by 255.
 */
#include "engine/core/math/Color.h"

#include <array>

namespace Engine {

namespace {

int32_t HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping comes before the cast so that large values saturate: 1.2 gives 255, where an unclamped
// 306 would wrap to 50.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)); }

std::string ToHex(const Color32& c, bool withAlpha) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const std::array<uint8_t, 4> channels{c.r, c.g, c.b, c.a};
  std::string text;
  const size_t count = withAlpha ? 4 : 3;
  for (size_t i = 0; i < count; ++i) {
    text += kDigits[channels[i] >> 4];
    text += kDigits[channels[i] & 0x0F];
  }
  return text;
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

bool Color::FromHtml(std::string_view html, Color& color) {
  // Drops one '#' at most; a second one fails later as a non-hex digit.
  if (!html.empty() && html.front() == '#') html.remove_prefix(1);
  const size_t length = html.size();
  if (length != 3 && length != 4 && length != 6 && length != 8) return false;
  std::array<int32_t, 8> digits{};
  for (size_t i = 0; i < length; ++i) {
    digits[i] = HexDigit(html[i]);
    if (digits[i] < 0) return false;
  }
  // Short forms repeat each digit: "F80" is "FF8800".
  const bool shortForm = length <= 4;
  const size_t channels = shortForm ? length : length / 2;
  // Alpha starts at 255 and keeps it when the text has three channels.
  std::array<uint8_t, 4> bytes{0, 0, 0, 255};
  for (size_t i = 0; i < channels; ++i) {
    // Times 17 is d * 16 + d: digit 8 gives 136, or 0x88.
    const int32_t value = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
    bytes[i] = static_cast<uint8_t>(value);
  }
  // Assigned only after every digit has parsed, so no failure path touches the caller's colour.
  color = Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
  return true;
}

std::string Color::ToHtmlRGB(const Color& color) { return ToHex(Color32(color), false); }
std::string Color::ToHtmlRGBA(const Color& color) { return ToHex(Color32(color), true); }

}  // namespace Engine
