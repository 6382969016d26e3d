/*
 * Runs physics queries into a caller's buffer and sorts only the filled front of it, so entries
 * past the returned count have no meaningful order. The ground checks build on the sorted casts:
 * DetectGround looks at the layer of the nearest hit, while the position and normal lookups share
 * FindGroundedHit, which sorts a second time by distance from the origin. Overloads that take a
 * length allocate a buffer for that one call and pass it on.
 */
#include "base/utils/PhysicUtils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSort.h"

namespace Varkendel {

using Engine::Collider;
using Engine::Collider2D;
using Engine::RaycastHit;
using Engine::RaycastHit2D;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A null entry measures as infinity, so it sorts behind colliders at a finite distance instead of
// being dereferenced.
template <class C>
float ColliderDistance(const C* c, const Vector3& position) {
  return c ? Vector3::Distance(c->GetTransform().Position(), position) : Engine::Mathf::Infinity;
}

// Sorts the first count items and returns that count. The clamp keeps the end iterator inside the
// span: a count of 8 with a buffer of 5 sorts and returns 5. Items that compare equal may end up
// in any order.
template <class T, class Less>
int32_t SortFirst(std::span<T> items, size_t count, Less less) {
  count = std::min(count, items.size());
  std::sort(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count), less);
  return static_cast<int32_t>(count);
}

// The check has to come before the cast, which would turn -1 into a huge size. Zero passes and
// gives an empty buffer, with which the ground queries report no hit.
std::vector<RaycastHit> NewBuffer(int32_t raycastLength) {
  if (raycastLength < 0) throw std::invalid_argument("PhysicUtils: negative buffer length");
  return std::vector<RaycastHit>(static_cast<size_t>(raycastLength));
}

}  // namespace

bool RaycastHitComparer::operator()(const RaycastHit& a, const RaycastHit& b) const {
  return Engine::DistanceLess(a.distance, b.distance);
}
bool RaycastHitComparer::operator()(const RaycastHit2D& a, const RaycastHit2D& b) const {
  return Engine::DistanceLess(a.distance, b.distance);
}

bool RaycastHitComparerWithOrigin::operator()(const RaycastHit& a, const RaycastHit& b) const {
  return Engine::DistanceLess(Vector3::Distance(a.point, origin), Vector3::Distance(b.point, origin));
}
// An origin away from z 0 lengthens the distances but does not change which point is nearer.
bool RaycastHitComparerWithOrigin::operator()(const RaycastHit2D& a, const RaycastHit2D& b) const {
  return Engine::DistanceLess(Vector3::Distance(Vector3(a.point), origin), Vector3::Distance(Vector3(b.point), origin));
}

// Compares object positions, not surfaces, so a large collider that touches the position can sort
// behind a small one whose object is nearer.
bool ColliderComparer::operator()(const Collider* a, const Collider* b) const {
  return Engine::DistanceLess(ColliderDistance(a, position), ColliderDistance(b, position));
}
bool ColliderComparer::operator()(const Collider2D* a, const Collider2D* b) const {
  return Engine::DistanceLess(ColliderDistance(a, position), ColliderDistance(b, position));
}

int32_t PhysicUtils::SortedRaycastNonAlloc3D(const Vector3& origin, const Vector3& direction,
                                             std::span<RaycastHit> hits, float distance, int32_t layerMask) {
  const size_t count = Engine::Physics::RaycastNonAlloc(origin, direction, hits, distance, layerMask);
  return SortFirst(hits, count, RaycastHitComparer{});
}

int32_t PhysicUtils::SortedRaycastNonAlloc3D(const Engine::Ray& ray, std::span<RaycastHit> hits, float distance,
                                             int32_t layerMask) {
  return SortedRaycastNonAlloc3D(ray.origin, ray.direction, hits, distance, layerMask);
}

int32_t PhysicUtils::SortedSphereCastNonAlloc3D(const Vector3& origin, float radius, const Vector3& direction,
                                                std::span<RaycastHit> hits, float distance, int32_t layerMask) {
  const size_t count = Engine::Physics::SphereCastNonAlloc(origin, radius, direction, hits, distance, layerMask);
  return SortFirst(hits, count, RaycastHitComparer{});
}

int32_t PhysicUtils::SortedRaycastNonAlloc2D(const Vector3& origin, const Vector3& direction,
                                             std::span<RaycastHit2D> hits, float distance, int32_t layerMask) {
  const size_t count =
      Engine::Physics2D::RaycastNonAlloc(Vector2(origin), Vector2(direction), hits, distance, layerMask);
  return SortFirst(hits, count, RaycastHitComparer{});
}

// The direction goes to the query as it stands. Ray2D normalizes it only in its two-vector
// constructor, not when the field is written later.
int32_t PhysicUtils::SortedRaycastNonAlloc2D(const Ray2D& ray, std::span<RaycastHit2D> hits, float distance,
                                             int32_t layerMask) {
  const size_t count = Engine::Physics2D::RaycastNonAlloc(ray.origin, ray.direction, hits, distance, layerMask);
  return SortFirst(hits, count, RaycastHitComparer{});
}

int32_t PhysicUtils::SortedLinecastNonAlloc2D(const Vector2& start, const Vector2& end, std::span<RaycastHit2D> hits,
                                              int32_t layerMask) {
  const size_t count = Engine::Physics2D::LinecastNonAlloc(start, end, hits, layerMask);
  return SortFirst(hits, count, RaycastHitComparer{});
}

int32_t PhysicUtils::SortedOverlapSphereNonAlloc(const Vector3& position, float distance,
                                                 std::span<Collider*> colliders, int32_t layerMask) {
  const size_t count = Engine::Physics::OverlapSphereNonAlloc(position, distance, colliders, layerMask);
  return SortFirst(colliders, count, ColliderComparer{position});
}

// The circle ignores z but the sort does not: from (0, 0, 0), an object at (3, 0, 0) comes before
// one at (1, 0, 4), 3 against about 4.12.
int32_t PhysicUtils::SortedOverlapCircleNonAlloc(const Vector3& position, float distance,
                                                 std::span<Collider2D*> colliders, int32_t layerMask) {
  const size_t count = Engine::Physics2D::OverlapCircleNonAlloc(Vector2(position), distance, colliders, layerMask);
  return SortFirst(colliders, count, ColliderComparer{position});
}

// Only the nearest hit counts: if it is on another layer the answer is false, even with a hit on
// layerId right behind it. A nearest hit without a collider also gives false.
bool PhysicUtils::DetectGround(const Vector3& origin, float radius, std::span<RaycastHit> results, float distance,
                               int32_t layerMask, int32_t layerId) {
  const int32_t count = SortedSphereCastNonAlloc3D(origin, radius, Vector3::down, results, distance, layerMask);
  if (count <= 0) return false;
  const Engine::GameObject* nearest = results[0].collider ? &results[0].collider->GetGameObject() : nullptr;
  return nearest && nearest->Layer() == layerId;
}

bool PhysicUtils::DetectGround(const Vector3& origin, float radius, int32_t raycastLength, float distance,
                               int32_t layerMask, int32_t layerId) {
  std::vector<RaycastHit> results = NewBuffer(raycastLength);
  // The vector converts to a span, which selects the overload above and not this one again.
  return DetectGround(origin, radius, results, distance, layerMask, layerId);
}

// The returned pointer refers to an entry of results, so it is valid only while that buffer lives
// and is not refilled. The buffer needs room for all the surfaces on the ray, because a full one
// keeps those nearest the ray's start, not those nearest origin.
const RaycastHit* PhysicUtils::FindGroundedHit(const Vector3& origin, std::span<RaycastHit> results, float distance,
                                               int32_t layerMask) {
  const Vector3 start = origin + Vector3::up * (distance * 0.5f);
  const int32_t count = SortedRaycastNonAlloc3D(start, Vector3::down, results, distance, layerMask);
  if (count <= 0) return nullptr;
  // The first sort ran from the raised start, so a ledge overhead would win. With origin at height
  // 10 and distance 4 the ray runs from 12 to 8; surfaces at 11.5 and 9.8 arrive in that order,
  // and this sort puts 9.8 first, 0.2 away against 1.5.
  SortFirst(results, static_cast<size_t>(count), RaycastHitComparerWithOrigin{origin});
  return &results[0];
}

Vector3 PhysicUtils::FindGroundedPosition(const Vector3& origin, std::span<RaycastHit> results, float distance,
                                          int32_t layerMask) {
  const RaycastHit* hit = FindGroundedHit(origin, results, distance, layerMask);
  return hit ? hit->point : origin;
}

Vector3 PhysicUtils::FindGroundedPosition(const Vector3& origin, int32_t raycastLength, float distance,
                                          int32_t layerMask) {
  std::vector<RaycastHit> results = NewBuffer(raycastLength);
  // The point comes back by value, so it outlives the local buffer.
  return FindGroundedPosition(origin, results, distance, layerMask);
}

Vector3 PhysicUtils::FindGroundedNormal(const Vector3& origin, std::span<RaycastHit> results, float distance,
                                        int32_t layerMask) {
  const RaycastHit* hit = FindGroundedHit(origin, results, distance, layerMask);
  return hit ? hit->normal : Vector3::up;
}

Vector3 PhysicUtils::FindGroundedNormal(const Vector3& origin, int32_t raycastLength, float distance,
                                        int32_t layerMask) {
  std::vector<RaycastHit> results = NewBuffer(raycastLength);
  return FindGroundedNormal(origin, results, distance, layerMask);
}

// The comparison is strict, so a range of 0 rejects even identical points.
bool PhysicUtils::ApproximateSimilarPosition(const Vector3& a, const Vector3& b, float acceptableRange) {
  return Vector3::Distance(a, b) < acceptableRange;
}

// For unit quaternions |dot| is the cosine of half the angle between the rotations. At 90 degrees
// apart it is about 0.707, so the difference of 0.293 passes a range of 0.3. The inputs are not
// normalized here.
bool PhysicUtils::ApproximateSimilarRotation(const Engine::Quaternion& a, const Engine::Quaternion& b,
                                             float acceptableRange) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  return 1.0f - std::fabs(dot) < acceptableRange;
}

}  // namespace Varkendel
