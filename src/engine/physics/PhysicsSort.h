#pragma once

#include <span>

#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;
struct RaycastHit2D;
class Collider2D;

// In-place sorts of the first `count` entries of a query buffer, nearest first. Distances compare
// with a total order (a not-a-number distance sorts first); equal keys may come in any order.
void SortByDistance(std::span<RaycastHit> hits, size_t count);
void SortByDistance(std::span<RaycastHit2D> hits, size_t count);
// By straight-line distance from `origin` to each hit point (2D points count with z 0).
void SortByDistanceFrom(std::span<RaycastHit> hits, size_t count, const Vector3& origin);
void SortByDistanceFrom(std::span<RaycastHit2D> hits, size_t count, const Vector3& origin);
// By distance from `position` to the position of each collider's object.
void SortByDistanceFrom(std::span<Collider*> colliders, size_t count, const Vector3& position);
void SortByDistanceFrom(std::span<Collider2D*> colliders, size_t count, const Vector3& position);

// The total order used above.
constexpr bool DistanceLess(float a, float b) {
  if (a != a) return b == b;  // NaN first
  if (b != b) return false;
  return a < b;
}

}  // namespace Engine
