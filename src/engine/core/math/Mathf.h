#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace Engine {

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> -0),
// independent of the floating-point environment. Prices and other shown amounts use it.
double RoundHalfToEven(double value);

namespace Detail {
// Mixed arithmetic arguments (Max(0, speed)) resolve to their common type; mixing signed and
// unsigned integers is refused because the common type would silently wrap negative values.
template <class A, class B>
concept MixableArithmetic = std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
    !(std::is_integral_v<A> && std::is_integral_v<B> && std::is_signed_v<A> != std::is_signed_v<B>);
}  // namespace Detail

// Single-precision scalar helpers. Angles are in degrees unless a name says radians.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = 0.017453292f;
  static constexpr float Rad2Deg = 57.29578f;
  // Smallest positive (subnormal) float.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
  static constexpr int32_t Abs(int32_t v) { return v < 0 ? -v : v; }

  template <class A, class B>
    requires Detail::MixableArithmetic<A, B>
  static constexpr auto Min(A a, B b) {
    using T = std::common_type_t<A, B>;
    return static_cast<T>(a) < static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
  }
  template <class A, class B>
    requires Detail::MixableArithmetic<A, B>
  static constexpr auto Max(A a, B b) {
    using T = std::common_type_t<A, B>;
    return static_cast<T>(a) > static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
  }
  // An empty list gives 0.
  static float Min(std::initializer_list<float> values);
  static float Max(std::initializer_list<float> values);
  static int32_t Min(std::initializer_list<int32_t> values);
  static int32_t Max(std::initializer_list<int32_t> values);

  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static float Sqrt(float f) { return std::sqrt(f); }
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Tan(float radians) { return std::tan(radians); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float power) { return std::exp(power); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Halves go to the even neighbour.
  static float Round(float f) { return static_cast<float>(RoundHalfToEven(f)); }
  // The *ToInt conversions saturate at the int32 range and give 0 for NaN, so an out-of-range
  // value can never reach an undefined float-to-int conversion.
  static int32_t FloorToInt(float f);
  static int32_t CeilToInt(float f);
  static int32_t RoundToInt(float f);

  template <class V, class L, class H>
    requires Detail::MixableArithmetic<V, L> && Detail::MixableArithmetic<V, H> && Detail::MixableArithmetic<L, H>
  static constexpr auto Clamp(V value, L min, H max) {
    using T = std::common_type_t<V, L, H>;
    const T v = static_cast<T>(value);
    if (v < static_cast<T>(min)) return static_cast<T>(min);
    if (v > static_cast<T>(max)) return static_cast<T>(max);
    return v;
  }
  static constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, in [0, 1]; 0 when a equals b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Like Lerp, but takes the short way round when the angles wrap at 360.
  static float LerpAngle(float a, float b, float t);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static float SmoothStep(float from, float to, float t);
  // Critically damped spring towards target; updates currentVelocity. The change per call is
  // limited to maxSpeed * smoothTime and the result never passes the target. A deltaTime of
  // zero or less leaves both the value and the velocity as they are.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  // Shortest difference between two angles, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // t wrapped into [0, length) (length itself only by rounding of tiny negatives); 0 when length is 0.
  static float Repeat(float t, float length);
  // t bounced between 0 and length.
  static float PingPong(float t, float length);
  static bool Approximately(float a, float b);

  // Powers of two among positive ints; 0 and negative values are none.
  static constexpr bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
  // Smallest power of two not below value (0 for values below 1; 2^30 is the largest one given).
  static int32_t NextPowerOfTwo(int32_t value);
  // Nearest power of two; a tie goes to the larger one.
  static int32_t ClosestPowerOfTwo(int32_t value);
};

}  // namespace Engine
