/*
 * Builds curves and evaluates them; Evaluate and AddKey binary-search the keys, so both need them
 * in time order.
 */
#include "engine/assets/AnimationCurve.h"

#include <algorithm>

namespace Engine {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float dt = t1 - t0;
  // Equal times would divide by zero, so the slope is then 0.
  const float slope = dt != 0.0f ? (v1 - v0) / dt : 0.0f;
  return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe{t0, value, 0.0f, 0.0f}, Keyframe{t1, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // First key after t: the segment is [i - 1, i].
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  // The early returns leave t strictly between the first and last key, so both neighbours exist.
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  const float s = (t - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the segment. Linear(0, 0, 2, 10) at
  // t = 1 has slope 5 and s = 0.5, giving 0 + 1.25 + 5 - 1.25 = 5.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int32_t AnimationCurve::AddKey(float time, float value) {
  // A new key goes after those of equal time: adding time 1 to keys at 0, 1, 2 returns index 2.
  const auto at =
      std::upper_bound(keys.begin(), keys.end(), time, [](float x, const Keyframe& k) { return x < k.time; });
  const auto index = at - keys.begin();
  keys.insert(at, Keyframe{time, value, 0.0f, 0.0f});
  return static_cast<int32_t>(index);
}

}  // namespace Engine
