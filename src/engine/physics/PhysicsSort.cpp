/*
 * Sorts the filled front of a query's result buffer in place, nearest first. The public overloads
 * differ only in how they get a distance from an entry; one shared template does the clamping and
 * sorting.
 */
#include "engine/physics/PhysicsSort.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {

namespace {

template <class T, class Key>
void SortFirst(std::span<T> items, size_t count, Key key) {
  // Keeps the end iterator inside the span: a count of 10 over 4 entries sorts 4.
  count = std::min(count, items.size());
  // Plain < would break the strict weak ordering std::sort needs once a distance is NaN. The key
  // is recomputed for each comparison, not cached.
  std::sort(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count),
            [&](const T& a, const T& b) { return DistanceLess(key(a), key(b)); });
}

template <class C>
float ColliderDistance(const C* c, const Vector3& position) {
  // Null entries count as infinitely far, so they land behind colliders at finite distances.
  return c ? Vector3::Distance(c->GetTransform().Position(), position) : Mathf::Infinity;
}

}  // namespace

void SortByDistance(std::span<RaycastHit> hits, size_t count) {
  SortFirst(hits, count, [](const RaycastHit& h) { return h.distance; });
}

void SortByDistance(std::span<RaycastHit2D> hits, size_t count) {
  SortFirst(hits, count, [](const RaycastHit2D& h) { return h.distance; });
}

void SortByDistanceFrom(std::span<RaycastHit> hits, size_t count, const Vector3& origin) {
  SortFirst(hits, count, [&](const RaycastHit& h) { return Vector3::Distance(h.point, origin); });
}

void SortByDistanceFrom(std::span<RaycastHit2D> hits, size_t count, const Vector3& origin) {
  SortFirst(hits, count, [&](const RaycastHit2D& h) { return Vector3::Distance(Vector3(h.point), origin); });
}

// A large collider that reaches `position` can still sort behind a small one, since its extent is
// ignored.
void SortByDistanceFrom(std::span<Collider*> colliders, size_t count, const Vector3& position) {
  SortFirst(colliders, count, [&](const Collider* c) { return ColliderDistance(c, position); });
}

void SortByDistanceFrom(std::span<Collider2D*> colliders, size_t count, const Vector3& position) {
  SortFirst(colliders, count, [&](const Collider2D* c) { return ColliderDistance(c, position); });
}

}  // namespace Engine
