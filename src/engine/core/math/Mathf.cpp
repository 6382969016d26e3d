/*
 * Stateless scalar helpers for rounding, angles, easing and powers of two; SmoothDamp keeps its
 * velocity in a variable the caller owns. The integer conversions round in double, then pass
 * through one saturating cast. The angle helpers rest on Repeat, which wraps a difference into one
 * turn, after which anything above half a turn becomes the shorter negative one.
 */
#include "engine/core/math/Mathf.h"

#include <algorithm>
#include <bit>

namespace Engine {

double RoundHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double fraction = value - floor;  // exact for doubles
  double result;
  if (fraction < 0.5) {
    result = floor;
  } else if (fraction > 0.5) {
    result = floor + 1.0;
  } else {
    // Exactly halfway: -2.5 has floor -3, whose fmod is -1, so it goes up to -2.
    result = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
  }
  // Keep the sign of values that round to zero (-0.4 -> -0).
  return result == 0.0 ? std::copysign(0.0, value) : result;
}

namespace {

int32_t SaturateToInt(double integral) {
  // NaN fails both range tests below, so it must be caught before the cast.
  if (std::isnan(integral)) return 0;
  if (integral <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  // Double holds both int32 limits exactly; in float the upper one would round up to 2^31 and let
  // an overflowing value through.
  if (integral >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(integral);
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::min(values); }
float Mathf::Max(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::max(values); }
int32_t Mathf::Min(std::initializer_list<int32_t> values) { return values.size() == 0 ? 0 : std::min(values); }
int32_t Mathf::Max(std::initializer_list<int32_t> values) { return values.size() == 0 ? 0 : std::max(values); }

int32_t Mathf::FloorToInt(float f) { return SaturateToInt(std::floor(static_cast<double>(f))); }
int32_t Mathf::CeilToInt(float f) { return SaturateToInt(std::ceil(static_cast<double>(f))); }
int32_t Mathf::RoundToInt(float f) { return SaturateToInt(RoundHalfToEven(f)); }

float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  // The result is not wrapped: from 350 to 10 at t = 0.5 gives 360.
  return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  // A negative maxDelta never passes the test above, so it moves away from target.
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Returns target as given, not current + delta: 350 to 10 with maxDelta 30 gives 10, while
  // maxDelta 5 gives 355.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap fit of exp(-x), good for the step sizes a frame produces.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // With maxSpeed 10 and smoothTime 0.5 the limit is 5, so going from 0 to 100 the spring aims at
  // 5 in this call.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never pass the original target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor wraps negatives upwards: -30 with length 360 gives 330.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // For length 3, t = 4 folds back to 2.
  return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude; the Epsilon term keeps it above zero, so 0
  // equals 0 under the strict comparison.
  return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

int32_t Mathf::NextPowerOfTwo(int32_t value) {
  if (value < 1) return 0;
  // The next power, 2^31, would not fit in int32_t.
  if (value > (1 << 30)) return 1 << 30;
  return static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(value)));
}

int32_t Mathf::ClosestPowerOfTwo(int32_t value) {
  const int32_t next = NextPowerOfTwo(value);
  if (next <= 1) return next;
  const int32_t previous = next >> 1;
  // 5 gives 4, but 6 is equally far from 4 and 8 and gives 8.
  return value - previous < next - value ? previous : next;
}

}  // namespace Engine
