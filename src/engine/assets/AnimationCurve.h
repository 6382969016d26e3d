#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// One key of a curve: a value at a time with the slopes arriving at and leaving it.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
  bool operator==(const Keyframe&) const = default;
};

// A curve through keys in time order (torque curves, tuning ramps). Between two keys the value
// follows a cubic Hermite segment with the keys' tangents; before the first key and after the
// last it holds the end value.
struct AnimationCurve {
  std::vector<Keyframe> keys;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  float Evaluate(float t) const;
  int32_t Length() const { return static_cast<int32_t>(keys.size()); }
  // Inserts keeping time order; returns the key's index.
  int32_t AddKey(float time, float value);

  template <class V>
  void Fields(V& v) {
    v("keys", keys);
  }
  bool operator==(const AnimationCurve&) const = default;
};

}  // namespace Engine
