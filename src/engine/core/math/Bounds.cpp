#include "engine/core/math/Bounds.h"

#include <limits>
#include <utility>

namespace Engine {

bool Bounds::IntersectRay(const Vector3& origin, const Vector3& direction, float& distance) const {
  const float length = direction.magnitude();
  if (!(length > 0.0f)) {
    distance = 0.0f;
    return Contains(origin);
  }
  const Vector3 d = direction / length;
  const Vector3 lo = min();
  const Vector3 hi = max();
  // Slab test: the ray is inside the box where it is inside all three pairs of planes.
  float enter = 0.0f;
  float exit = std::numeric_limits<float>::infinity();
  for (int32_t axis = 0; axis < 3; ++axis) {
    const float o = origin[axis];
    const float dir = d[axis];
    if (dir == 0.0f) {
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - o) / dir;
    float t1 = (hi[axis] - o) / dir;
    if (t0 > t1) std::swap(t0, t1);
    enter = Mathf::Max(enter, t0);
    exit = Mathf::Min(exit, t1);
    if (enter > exit) return false;
  }
  distance = enter;
  return true;
}

}  // namespace Engine
