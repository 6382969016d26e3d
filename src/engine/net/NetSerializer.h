#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math/Math.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Engine {

// The network form of a value type: Write(writer, value) and Read(reader) -> value. Given for
// integers of every width and float/double at their fixed width, bool, enumerations at the width
// of their underlying type, strings, the math types, counted vectors, and records that carry their
// own form (members `void Serialize(NetWriter&) const` and `void Deserialize(NetReader&)`).
template <class T, class Enable = void>
struct NetSerializer;

template <class T>
concept NetRecord = requires(const T& c, T& m, NetWriter& w, NetReader& r) {
  c.Serialize(w);
  m.Deserialize(r);
};

template <class T>
concept NetSerializable = requires(NetWriter& w, NetReader& r, const T& v) {
  NetSerializer<T>::Write(w, v);
  { NetSerializer<T>::Read(r) } -> std::convertible_to<T>;
};

template <class T>
struct NetSerializer<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(NetWriter& w, T v) {
    if constexpr (sizeof(T) == 1) w.WriteByte(static_cast<uint8_t>(v));
    else if constexpr (sizeof(T) == 2) w.WriteUInt16(static_cast<uint16_t>(v));
    else if constexpr (sizeof(T) == 4) w.WriteUInt32(static_cast<uint32_t>(v));
    else w.WriteUInt64(static_cast<uint64_t>(v));
  }
  static T Read(NetReader& r) {
    if constexpr (sizeof(T) == 1) return static_cast<T>(r.ReadByte());
    else if constexpr (sizeof(T) == 2) return static_cast<T>(r.ReadUInt16());
    else if constexpr (sizeof(T) == 4) return static_cast<T>(r.ReadUInt32());
    else return static_cast<T>(r.ReadUInt64());
  }
};

template <>
struct NetSerializer<bool> {
  static void Write(NetWriter& w, bool v) { w.WriteBool(v); }
  static bool Read(NetReader& r) { return r.ReadBool(); }
};
template <>
struct NetSerializer<float> {
  static void Write(NetWriter& w, float v) { w.WriteFloat(v); }
  static float Read(NetReader& r) { return r.ReadFloat(); }
};
template <>
struct NetSerializer<double> {
  static void Write(NetWriter& w, double v) { w.WriteDouble(v); }
  static double Read(NetReader& r) { return r.ReadDouble(); }
};

template <class T>
struct NetSerializer<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static void Write(NetWriter& w, T v) { NetSerializer<U>::Write(w, static_cast<U>(v)); }
  static T Read(NetReader& r) { return static_cast<T>(NetSerializer<U>::Read(r)); }
};

template <>
struct NetSerializer<std::string> {
  static void Write(NetWriter& w, const std::string& v) { w.WriteString(v); }
  static std::string Read(NetReader& r) { return r.ReadString(); }
};

namespace detail {
struct NetFieldWriter {
  NetWriter& w;
  template <class M>
  void operator()(std::string_view, M& member) {
    NetSerializer<M>::Write(w, member);
  }
};
struct NetFieldReader {
  NetReader& r;
  template <class M>
  void operator()(std::string_view, M& member) {
    member = NetSerializer<M>::Read(r);
  }
};
}  // namespace detail

// The math types: their members in Fields order, each at its own width (float or int32).
template <class T>
  requires MathValue<T>
struct NetSerializer<T> {
  static void Write(NetWriter& w, const T& v) {
    detail::NetFieldWriter writer{w};
    // Fields serves both directions; the writer only reads the members.
    const_cast<T&>(v).Fields(writer);
  }
  static T Read(NetReader& r) {
    T v;
    detail::NetFieldReader reader{r};
    v.Fields(reader);
    return v;
  }
};

template <class T>
  requires NetRecord<T>
struct NetSerializer<T> {
  static void Write(NetWriter& w, const T& v) { v.Serialize(w); }
  static T Read(NetReader& r) {
    T v{};
    v.Deserialize(r);
    return v;
  }
};

// A counted array: int32 element count, then each element.
template <class T, class A>
struct NetSerializer<std::vector<T, A>> {
  static void Write(NetWriter& w, const std::vector<T, A>& v) {
    w.WriteInt32(static_cast<int32_t>(v.size()));
    for (const T& e : v) NetSerializer<T>::Write(w, e);
  }
  static std::vector<T, A> Read(NetReader& r) {
    const int32_t n = r.ReadCount(1);
    std::vector<T, A> out;
    out.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) out.push_back(NetSerializer<T>::Read(r));
    return out;
  }
};

template <class T>
void NetWriter::Write(const T& value) {
  NetSerializer<T>::Write(*this, value);
}
template <class T>
T NetReader::Read() {
  return NetSerializer<T>::Read(*this);
}
template <class T>
void NetReader::Read(T& out) {
  out = NetSerializer<T>::Read(*this);
}

}  // namespace Engine
