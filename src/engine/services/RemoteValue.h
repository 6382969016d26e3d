#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

enum class RemoteValueKind : uint8_t { None = 0, Int64 = 1, Double = 2, Bool = 3, String = 4 };
// Where a read value came from: nothing registered, the registered default, or the fetched value.
enum class RemoteValueSource : uint8_t { Static = 0, Default = 1, Remote = 2 };

// One remote-configuration value. Every typed read returns a value of the asked kind, converting
// where it must (text is parsed, a real is truncated toward zero and saturated), so callers never
// see an error from a read.
class RemoteValue {
 public:
  RemoteValue() = default;
  static RemoteValue FromInt(int64_t v) { return RemoteValue(Storage(v)); }
  static RemoteValue FromDouble(double v) { return RemoteValue(Storage(v)); }
  static RemoteValue FromBool(bool v) { return RemoteValue(Storage(v)); }
  static RemoteValue FromString(std::string v) { return RemoteValue(Storage(std::move(v))); }

  RemoteValueKind Kind() const { return static_cast<RemoteValueKind>(value_.index()); }
  RemoteValueSource Source() const { return source_; }
  RemoteValue WithSource(RemoteValueSource source) const {
    RemoteValue copy = *this;
    copy.source_ = source;
    return copy;
  }

  int64_t LongValue() const;
  double DoubleValue() const;
  bool BooleanValue() const;
  std::string StringValue() const;

  bool operator==(const RemoteValue& other) const { return value_ == other.value_; }

 private:
  using Storage = std::variant<std::monostate, int64_t, double, bool, std::string>;
  explicit RemoteValue(Storage v) : value_(std::move(v)) {}
  Storage value_;
  RemoteValueSource source_ = RemoteValueSource::Static;
};

const char* ToString(RemoteValueKind kind);

}  // namespace Engine
