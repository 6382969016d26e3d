/*
 * Converts a stored value to whichever kind the caller reads. Each typed read switches on Kind(),
 * which is the variant's index, so the enumerators and the variant's alternatives must stay in the
 * same order for std::get to match. Text passes through Trimmed and a full-length parse, and reals
 * bound for an integer pass through Saturate. An empty value reads as 0, false or empty text.
 */
#include "engine/services/RemoteValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// NaN and infinities become 0. The bounds are tested before the cast because converting an
// out-of-range double to an integer is undefined behaviour. In range the cast drops the fraction:
// -2.7 gives -2.
int64_t Saturate(double v) {
  if (!std::isfinite(v)) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<int64_t>::min());
  constexpr double hi = 9223372036854775807.0;  // 2^63, the first double past int64
  if (v <= lo) return std::numeric_limits<int64_t>::min();
  if (v >= hi) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(v);
}

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

double ParseDouble(const std::string& text) {
  const std::string t = Trimmed(text);
  double v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be consumed, so "12abc" gives 0 rather than 12. from_chars ignores the
  // locale and takes no leading plus sign.
  if (ec == std::errc() && end == t.data() + t.size() && std::isfinite(v)) return v;
  return 0;
}

}  // namespace

int64_t RemoteValue::LongValue() const {
  switch (Kind()) {
    case RemoteValueKind::Int64: return std::get<int64_t>(value_);
    case RemoteValueKind::Double: return Saturate(std::get<double>(value_));
    case RemoteValueKind::Bool: return std::get<bool>(value_) ? 1 : 0;
    case RemoteValueKind::String: {
      const std::string t = Trimmed(std::get<std::string>(value_));
      int64_t v = 0;
      // Integers are tried first because a double cannot hold every value above 2^53 exactly.
      // "3.9" stops at the point, falls through to ParseDouble and ends as 3;
      // "9223372036854775808" overflows here and saturates to the int64 maximum.
      auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
      if (ec == std::errc() && end == t.data() + t.size()) return v;
      return Saturate(ParseDouble(t));
    }
    case RemoteValueKind::None: break;
  }
  return 0;
}

double RemoteValue::DoubleValue() const {
  switch (Kind()) {
    case RemoteValueKind::Int64: return static_cast<double>(std::get<int64_t>(value_));
    case RemoteValueKind::Double: return std::get<double>(value_);
    case RemoteValueKind::Bool: return std::get<bool>(value_) ? 1.0 : 0.0;
    case RemoteValueKind::String: return ParseDouble(std::get<std::string>(value_));
    case RemoteValueKind::None: break;
  }
  return 0;
}

bool RemoteValue::BooleanValue() const {
  switch (Kind()) {
    case RemoteValueKind::Int64: return std::get<int64_t>(value_) != 0;
    case RemoteValueKind::Double: return std::get<double>(value_) != 0;
    case RemoteValueKind::Bool: return std::get<bool>(value_);
    case RemoteValueKind::String: {
      std::string t = Trimmed(std::get<std::string>(value_));
      // The unsigned char parameter matters: tolower is undefined for negative values, which
      // non-ASCII bytes would be with a signed char.
      std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return t == "true" || t == "1" || t == "yes" || t == "on";
    }
    case RemoteValueKind::None: break;
  }
  return false;
}

std::string RemoteValue::StringValue() const {
  switch (Kind()) {
    case RemoteValueKind::Int64: return std::to_string(std::get<int64_t>(value_));
    case RemoteValueKind::Double: {
      char buffer[64];
      // Writes the shortest text that parses back to the same double: 0.1 gives "0.1" and 5.0
      // gives "5".
      auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value_));
      return ec == std::errc() ? std::string(buffer, end) : std::string();
    }
    case RemoteValueKind::Bool: return std::get<bool>(value_) ? "true" : "false";
    case RemoteValueKind::String: return std::get<std::string>(value_);
    case RemoteValueKind::None: break;
  }
  return {};
}

const char* ToString(RemoteValueKind kind) {
  switch (kind) {
    case RemoteValueKind::None: return "nothing";
    case RemoteValueKind::Int64: return "an integer";
    case RemoteValueKind::Double: return "a number";
    case RemoteValueKind::Bool: return "a flag";
    case RemoteValueKind::String: return "a text";
  }
  return "unknown";
}

}  // namespace Engine
