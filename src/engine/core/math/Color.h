#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector4.h"

namespace Engine {

struct Color;

// A colour as four 8-bit channels (textures, packed vertex colours, authored hex values).
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  // Each channel clamped to [0, 1] and rounded to the nearest of 0..255.
  explicit Color32(const Color& c);

  constexpr bool operator==(const Color32&) const = default;
};

// A linear RGBA colour, each channel nominally in [0, 1].
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  // All zero (clear), as a fresh record holds.
  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

  // The members in stored order: save-file keys and network order both follow this list.
  template <class V>
  constexpr void Fields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
  // Widening from 8-bit channels is lossless, so it is implicit.
  constexpr Color(const Color32& c)  // NOLINT(google-explicit-constructor)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
  explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit constexpr operator Vector4() const { return {r, g, b, a}; }

  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  constexpr float operator[](int32_t i) const {
    if (i == 0) return r;
    if (i == 1) return g;
    if (i == 2) return b;
    if (i == 3) return a;
    throw std::out_of_range("Color index out of range");
  }
  constexpr float& operator[](int32_t i) {
    if (i == 0) return r;
    if (i == 1) return g;
    if (i == 2) return b;
    if (i == 3) return a;
    throw std::out_of_range("Color index out of range");
  }

  static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }

  // Parses "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out; hex digits in
  // either case; alpha 1 when absent). On failure returns false and leaves `color` as it was.
  static bool FromHtml(std::string_view html, Color& color);
  // Uppercase hex without '#': "RRGGBB" and "RRGGBBAA", through Color32 rounding.
  static std::string ToHtmlRGB(const Color& color);
  static std::string ToHtmlRGBA(const Color& color);
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// The game's yellow is (255, 235, 4) in 8-bit channels, not (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel by channel (tinting).
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
// Approximate, as Vector4: equal when the difference is shorter than 1e-5.
constexpr bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }

}  // namespace Engine
