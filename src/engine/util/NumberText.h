#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine {

// The number texts shown across the game, always in the invariant culture:
//   Grouped  "N<d>": thousands grouped with ",", d decimals       1234567.891, 2 -> "1,234,567.89"
//   Spaced   "N<d>" with every "," then replaced by a blank       1500, 0 -> "1 500"
//   Fixed    "F<d>": d decimals, no grouping                      2.25, 1 -> "2.3"
//   Padded   "D<n>": an integer zero-padded to n digits           -5, 2 -> "-05"
// Rounding is half away from zero on the number's exact value; a value that rounds to zero is
// written without a minus sign. Decimals are clamped to 0..20. NaN and infinities are written
// "NaN", "Infinity" and "-Infinity".
class NumberText {
 public:
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::string Grouped(T value, int decimals = 0) { return Format(value, decimals, ','); }
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::string Spaced(T value, int decimals = 0) { return Format(value, decimals, ' '); }
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::string Fixed(T value, int decimals) { return Format(value, decimals, '\0'); }
  template <class T>
    requires std::is_integral_v<T>
  static std::string Padded(T value, int digits) {
    if constexpr (std::is_signed_v<T>) return PaddedInteger(value < 0, Magnitude(value), digits);
    else return PaddedInteger(false, static_cast<uint64_t>(value), digits);
  }

 private:
  template <class T>
  static std::string Format(T value, int decimals, char separator) {
    if constexpr (std::is_same_v<T, bool>) return FormatInteger(false, value ? 1 : 0, decimals, separator);
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
      return FormatInteger(value < 0, Magnitude(value), decimals, separator);
    else if constexpr (std::is_integral_v<T>)
      return FormatInteger(false, static_cast<uint64_t>(value), decimals, separator);
    else return FormatReal(static_cast<double>(value), decimals, separator);
  }
  template <class T>
  static uint64_t Magnitude(T value) {
    // Through unsigned arithmetic so the most negative value has a magnitude too.
    const auto wide = static_cast<int64_t>(value);
    return wide < 0 ? ~static_cast<uint64_t>(wide) + 1 : static_cast<uint64_t>(wide);
  }
  static std::string FormatInteger(bool negative, uint64_t magnitude, int decimals, char separator);
  static std::string FormatReal(double value, int decimals, char separator);
  static std::string PaddedInteger(bool negative, uint64_t magnitude, int digits);
};

}  // namespace Engine
