#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/math/VectorInt.h"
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

template <>
struct NetSerializer<Vector2> {
  static void Write(NetWriter& w, const Vector2& v) {
    w.WriteFloat(v.x);
    w.WriteFloat(v.y);
  }
  static Vector2 Read(NetReader& r) {
    Vector2 v;
    v.x = r.ReadFloat();
    v.y = r.ReadFloat();
    return v;
  }
};
template <>
struct NetSerializer<Vector3> {
  static void Write(NetWriter& w, const Vector3& v) {
    w.WriteFloat(v.x);
    w.WriteFloat(v.y);
    w.WriteFloat(v.z);
  }
  static Vector3 Read(NetReader& r) {
    Vector3 v;
    v.x = r.ReadFloat();
    v.y = r.ReadFloat();
    v.z = r.ReadFloat();
    return v;
  }
};
template <>
struct NetSerializer<Vector4> {
  static void Write(NetWriter& w, const Vector4& v) {
    w.WriteFloat(v.x);
    w.WriteFloat(v.y);
    w.WriteFloat(v.z);
    w.WriteFloat(v.w);
  }
  static Vector4 Read(NetReader& r) {
    Vector4 v;
    v.x = r.ReadFloat();
    v.y = r.ReadFloat();
    v.z = r.ReadFloat();
    v.w = r.ReadFloat();
    return v;
  }
};
template <>
struct NetSerializer<Quaternion> {
  static void Write(NetWriter& w, const Quaternion& q) {
    w.WriteFloat(q.x);
    w.WriteFloat(q.y);
    w.WriteFloat(q.z);
    w.WriteFloat(q.w);
  }
  static Quaternion Read(NetReader& r) {
    Quaternion q;
    q.x = r.ReadFloat();
    q.y = r.ReadFloat();
    q.z = r.ReadFloat();
    q.w = r.ReadFloat();
    return q;
  }
};
template <>
struct NetSerializer<Color> {
  static void Write(NetWriter& w, const Color& c) {
    w.WriteFloat(c.r);
    w.WriteFloat(c.g);
    w.WriteFloat(c.b);
    w.WriteFloat(c.a);
  }
  static Color Read(NetReader& r) {
    Color c;
    c.r = r.ReadFloat();
    c.g = r.ReadFloat();
    c.b = r.ReadFloat();
    c.a = r.ReadFloat();
    return c;
  }
};
template <>
struct NetSerializer<Vector2Int> {
  static void Write(NetWriter& w, const Vector2Int& v) {
    w.WriteInt32(v.x);
    w.WriteInt32(v.y);
  }
  static Vector2Int Read(NetReader& r) {
    Vector2Int v;
    v.x = r.ReadInt32();
    v.y = r.ReadInt32();
    return v;
  }
};
template <>
struct NetSerializer<Vector3Int> {
  static void Write(NetWriter& w, const Vector3Int& v) {
    w.WriteInt32(v.x);
    w.WriteInt32(v.y);
    w.WriteInt32(v.z);
  }
  static Vector3Int Read(NetReader& r) {
    Vector3Int v;
    v.x = r.ReadInt32();
    v.y = r.ReadInt32();
    v.z = r.ReadInt32();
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
