/*
 * Supplies exact integer vectors in two and three dimensions, plus the hashes that let them serve
 * as keys in unordered containers. Integer arithmetic stays in int32_t and must not overflow,
 * whereas lengths and distances are worked out in float. Both types convert implicitly to their
 * float counterparts, and the FloorToInt, CeilToInt and RoundToInt functions lead back with a
 * stated rounding. No integer division is declared, so dividing by a number goes through the float
 * vector: (5, 3) / 2 is a Vector2 of (2.5, 1.5).
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// Integer grid coordinates (cells, tiles, chunk indices). Equality is exact.
struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x, int32_t y) : x(x), y(y) {}

  // The members in stored order: save-file keys and network order both follow this list.
  template <class V>
  constexpr void Fields(V& v) {
    // The members are passed as non-const lvalues, so a visitor can load into them as well as read
    // them.
    v("x", x);
    v("y", y);
  }
  // Widening to float loses nothing for grid-sized values, so it is implicit.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  // Only declared here, since the struct is still incomplete; the values follow after it.
  static const Vector2Int zero;
  static const Vector2Int one;
  static const Vector2Int up;
  static const Vector2Int down;
  static const Vector2Int left;
  static const Vector2Int right;

  // Only 0 and 1 are valid; anything else, negatives included, throws.
  constexpr int32_t operator[](int32_t i) const {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("Vector2Int index out of range");
  }
  constexpr int32_t& operator[](int32_t i) {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("Vector2Int index out of range");
  }

  // The whole sum must fit in int32_t. With both coordinates of equal size, that holds up to
  // 32767.
  constexpr int32_t sqrMagnitude() const { return x * x + y * y; }
  // Casting before multiplying keeps the squares in float, so x = 100000 works here although its
  // square does not fit in int32_t.
  float magnitude() const { return std::sqrt(static_cast<float>(x) * x + static_cast<float>(y) * y); }

  // Converts before subtracting, so far-apart cells cannot overflow an integer difference. Floats
  // hold every integer exactly only up to 16777216, so larger coordinates may be rounded.
  static float Distance(const Vector2Int& a, const Vector2Int& b) { return Vector2::Distance(Vector2(a), Vector2(b)); }
  static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
  // Rounds towards negative infinity, so -0.5 falls in cell -1. A plain cast would give 0 and make
  // the cell around the origin twice as wide.
  static Vector2Int FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  // Rounds towards positive infinity: 0.2 becomes 1 and -0.5 becomes 0.
  static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  // Halves to even, as Mathf::RoundToInt.
  static Vector2Int RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
// Multiplies component by component, like Scale; it is not a dot product.
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
// Takes an integer factor only. Multiplying by a float such as 0.5f is ambiguous between this
// overload and the Vector2 one, so convert to Vector2 first.
constexpr Vector2Int operator*(const Vector2Int& a, int32_t d) { return {a.x * d, a.y * d}; }
constexpr Vector2Int operator*(int32_t d, const Vector2Int& a) { return {a.x * d, a.y * d}; }
constexpr Vector2Int& operator+=(Vector2Int& a, const Vector2Int& b) { return a = a + b; }
constexpr Vector2Int& operator-=(Vector2Int& a, const Vector2Int& b) { return a = a - b; }
constexpr Vector2Int& operator*=(Vector2Int& a, int32_t d) { return a = a * d; }
// Exact equality agrees with the hash below: equal cells have equal hashes. Comparing with a
// Vector2 instead converts to float and uses its tolerance.
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) { return a.x == b.x && a.y == b.y; }

// The three-axis counterpart of Vector2Int, with the same exact equality and overflow limits. The
// two integer types do not convert into each other.
struct Vector3Int {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  constexpr Vector3Int() = default;
  // z may be left out, so a flat cell can be written as {x, y} and lies at z = 0.
  constexpr Vector3Int(int32_t x, int32_t y, int32_t z = 0) : x(x), y(y), z(z) {}

  // The members in stored order: save-file keys and network order both follow this list.
  template <class V>
  constexpr void Fields(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
  }
  // Implicit, so a cell can be passed wherever a Vector3 is expected. Coordinates beyond 16777216
  // in size may be rounded.
  constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

  static const Vector3Int zero;
  static const Vector3Int one;
  static const Vector3Int up;
  static const Vector3Int down;
  static const Vector3Int left;
  static const Vector3Int right;
  static const Vector3Int forward;
  static const Vector3Int back;

  constexpr int32_t operator[](int32_t i) const {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    throw std::out_of_range("Vector3Int index out of range");
  }
  constexpr int32_t& operator[](int32_t i) {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    throw std::out_of_range("Vector3Int index out of range");
  }

  // Three squares share the int32_t range, so with all coordinates of equal size the limit is
  // 26754.
  constexpr int32_t sqrMagnitude() const { return x * x + y * y + z * z; }
  // Goes through Vector3 so that the squares are formed in float and not in int32_t.
  float magnitude() const { return Vector3(*this).magnitude(); }

  static float Distance(const Vector3Int& a, const Vector3Int& b) { return Vector3::Distance(Vector3(a), Vector3(b)); }
  static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  // Floors each axis separately, so (-0.1, 0.9, 1.0) lies in cell (-1, 0, 1).
  static Vector3Int FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
  // Halves to even, as Mathf::RoundToInt.
  static Vector3Int RoundToInt(const Vector3& v) {
    // 2.5 becomes 2 and 3.5 becomes 4, so halves do not drift in one direction.
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
// Forward is +z, matching Vector3::forward after conversion.
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3Int operator*(const Vector3Int& a, int32_t d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3Int operator*(int32_t d, const Vector3Int& a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3Int& operator+=(Vector3Int& a, const Vector3Int& b) { return a = a + b; }
constexpr Vector3Int& operator-=(Vector3Int& a, const Vector3Int& b) { return a = a - b; }
constexpr Vector3Int& operator*=(Vector3Int& a, int32_t d) { return a = a * d; }
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace Engine

// Specializes the standard template, so unordered containers find it without a hasher argument. It
// must be visible before the first use of such a container with this key.
template <>
struct std::hash<Engine::Vector2Int> {
  size_t operator()(const Engine::Vector2Int& v) const noexcept {
    // x fills the high half and y the low half, so each cell has its own packed value. The cast
    // through uint32_t stops a negative y from sign-extending over x: (1, -1) packs to
    // 0x00000001FFFFFFFF.
    const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) | static_cast<uint32_t>(v.y);
    return std::hash<uint64_t>{}(packed);
  }
};

template <>
struct std::hash<Engine::Vector3Int> {
  // Three 32-bit coordinates do not fit in one 64-bit value, so different cells may share a hash;
  // operator== then tells them apart.
  size_t operator()(const Engine::Vector3Int& v) const noexcept {
    // Mix each coordinate in turn so that permuted coordinates land in different buckets.
    size_t h = std::hash<int32_t>{}(v.x);
    // The shifted terms use the h that already holds x, which makes the result depend on the order
    // of the coordinates. A plain XOR of the three would give (1, 2, 0) and (2, 1, 0) the same
    // hash.
    h ^= std::hash<int32_t>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    // Here h already combines x and y, so z is mixed with both.
    h ^= std::hash<int32_t>{}(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
  }
};
