#pragma once

// Conversions between the engine's math types and Bullet's (internal to the physics module).
// Both use the same component layout and quaternion product, so values copy across as they are.

#include <btBulletDynamicsCommon.h>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine::detail {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) {
  return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace Engine::detail
