#include "engine/util/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {

namespace {

int ClampDecimals(int decimals) { return std::clamp(decimals, 0, 20); }

// Joins sign, grouped integer digits and decimals. `separator` 0 means no grouping.
std::string Assemble(bool negative, const std::string& whole, const std::string& fraction, char separator) {
  std::string out;
  out.reserve(whole.size() + whole.size() / 3 + fraction.size() + 2);
  const bool zero =
      whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  if (negative && !zero) out.push_back('-');
  for (size_t i = 0; i < whole.size(); ++i) {
    if (separator != '\0' && i > 0 && (whole.size() - i) % 3 == 0) out.push_back(separator);
    out.push_back(whole[i]);
  }
  if (!fraction.empty()) {
    out.push_back('.');
    out += fraction;
  }
  return out;
}

}  // namespace

std::string NumberText::FormatInteger(bool negative, uint64_t magnitude, int decimals, char separator) {
  return Assemble(negative, std::to_string(magnitude), std::string(ClampDecimals(decimals), '0'), separator);
}

std::string NumberText::FormatReal(double value, int decimals, char separator) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  decimals = ClampDecimals(decimals);
  // Print the exact value with 25 digits to spare: a double that is not exactly half-way shows
  // its difference from the half well within them, so the digit after the kept ones decides.
  const int spare = 25;
  char buffer[400];  // 309 integer digits + point + 45 decimals at most
  const int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals + spare, std::fabs(value));
  std::string digits(buffer, static_cast<size_t>(std::max(n, 0)));
  const size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point + 1, static_cast<size_t>(decimals));
  const bool roundUp = digits[point + 1 + static_cast<size_t>(decimals)] >= '5';
  if (roundUp) {
    std::string all = whole + fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
      if (all[i] == '9') {
        all[i] = '0';
      } else {
        ++all[i];
        break;
      }
    }
    if (i < 0) all.insert(all.begin(), '1');
    whole = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(all.size() - fraction.size());
  }
  return Assemble(value < 0, whole, fraction, separator);
}

std::string NumberText::PaddedInteger(bool negative, uint64_t magnitude, int digits) {
  std::string body = std::to_string(magnitude);
  const size_t width = static_cast<size_t>(std::clamp(digits, 0, 64));
  if (body.size() < width) body.insert(0, width - body.size(), '0');
  return negative ? "-" + body : body;
}

}  // namespace Engine
