/*
 * Turns text into numbers without any locale. Integers are built digit by digit against the limit
 * of their type; floats pass a grammar check first and are then converted by from_chars. Both
 * paths trim white space and take off the sign themselves, and return nullopt for text that does
 * not fit as a whole.
 */
#include "engine/util/InvariantParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Engine {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Catches a lone sign as well as blank text.
  if (s.empty()) return std::nullopt;
  // Accumulate the magnitude in 64 bits and stop as soon as it leaves the range.
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<T>::min())
                                 : static_cast<int64_t>(std::numeric_limits<T>::max());
  int64_t magnitude = 0;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // The limit depends on the sign: for int16_t "-32768" is checked against 32768 and passes,
    // while "32768" is checked against 32767 and fails. Checking after each digit also keeps the
    // 64-bit sum from overflowing on long input.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<T>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<int16_t> ParseInt16(std::string_view text) { return ParseInteger<int16_t>(text); }
std::optional<int32_t> ParseInt32(std::string_view text) { return ParseInteger<int32_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    // from_chars takes no leading "+", so the sign is removed here and applied at the end. A
    // second sign then fails the grammar check.
    s.remove_prefix(1);
  }
  // Check the grammar here; from_chars alone would also take "inf", "nan" and hex forms.
  size_t i = 0;
  size_t mantissaDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  }
  // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  float value = 0;
  auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Too small for a float reads as the nearest float (0 or a subnormal); too large is refused.
    double wide = 0;
    auto [wideEnd, wideError] = std::from_chars(first, last, wide, std::chars_format::general);
    // The error code is the same for too large and too small, so the double's size tells them
    // apart: "1e-50" is below 1 and becomes 0, "1e50" is refused.
    if (wideError != std::errc() || wideEnd != last || std::fabs(wide) >= 1.0) return std::nullopt;
    value = static_cast<float>(wide);
    end = wideEnd;
    error = wideError;
  }
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace Engine
