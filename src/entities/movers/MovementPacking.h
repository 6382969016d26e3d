#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel::MovementPacking {

// An angle brought into 0 to 360.
inline float Wrap360(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

inline bool Finite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// One direction component as a signed byte: times 100, truncated toward zero, clamped.
inline int8_t PackComponent(float v) {
  if (!std::isfinite(v)) return 0;
  const float scaled = std::trunc(v * 100.0f);
  if (scaled > 127.0f) return 127;
  if (scaled < -128.0f) return -128;
  return static_cast<int8_t>(scaled);
}

inline float UnpackComponent(int8_t v) { return static_cast<float>(v) / 100.0f; }

// An angle as whole degrees, 0 to 359.
inline int16_t PackAngle(float degrees) {
  if (!std::isfinite(degrees)) return 0;
  return static_cast<int16_t>(static_cast<int32_t>(std::trunc(Wrap360(degrees))) % 360);
}

// The object's component of that type, added when it has none (`added` tells which).
template <class T>
T* GetOrAdd(Engine::GameObject& go, bool& added) {
  T* c = go.GetComponent<T>();
  added = c == nullptr;
  return c ? c : go.AddComponent<T>();
}

}  // namespace Varkendel::MovementPacking
