/*
 * Passes static calls on to the PhysicsWorld service of whichever world is current, looked up
 * afresh on each call. No state is kept here, so gravity, ignore rules and the trigger flag all
 * belong to the world that was current when they were set. The overloads without a RaycastHit
 * supply a throwaway one, and those taking a Ray split it into origin and direction, so each
 * family ends in one PhysicsWorld method. RaycastAll is the only function with logic of its own:
 * it repeats the buffer query with a growing buffer.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// Nothing is cached, so a change of the current world takes effect at the next call. Code that
// makes many queries in a row can hold the reference, but only while that world stays current.
PhysicsWorld& Physics::Current() { return World::Current().Service<PhysicsWorld>(); }

Vector3 Physics::Gravity() { return Current().Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { Current().SetGravity(gravity); }
// The flag is a plain member of PhysicsWorld, so code that sets it there directly is seen here as
// well.
bool Physics::QueriesHitTriggers() { return Current().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { Current().queriesHitTriggers = hit; }
void Physics::SyncTransforms() { Current().SyncTransforms(); }

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
  Current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
  return Current().GetIgnoreLayerCollision(layer1, layer2);
}
void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  Current().IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) { return Current().GetIgnoreCollision(a, b); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
  // PhysicsWorld::Raycast needs somewhere to put the hit; this overload drops it and keeps only
  // the yes or no.
  RaycastHit hit;
  return Current().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
  return Current().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
  return Current().Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}
size_t Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> hits,
                                float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  return Current().RaycastNonAlloc(origin, direction, hits, maxDistance, layerMask, triggers);
}
size_t Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, int32_t layerMask,
                                QueryTriggerInteraction triggers) {
  return Current().RaycastNonAlloc(ray.origin, ray.direction, hits, maxDistance, layerMask, triggers);
}
// RaycastNonAlloc can't say that it ran out of room, so a full buffer is taken as a sign that
// there may be more. With 70 hits the first round fills all 64 places, the second has 256, gets 70
// and trims the vector to 70. Exactly 64 hits also cost a second round.
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int32_t layerMask, QueryTriggerInteraction triggers) {
  // Allocated before the first query, so even a ray that hits nothing pays for it.
  std::vector<RaycastHit> hits(64);
  // Grow until the buffer holds every hit (bounded: a world has finitely many colliders).
  for (int round = 0; round < 16; ++round) {
    // Each round runs the whole query again from the start; results of the round before are not
    // added to.
    const size_t n = Current().RaycastNonAlloc(origin, direction, hits, maxDistance, layerMask, triggers);
    if (n < hits.size()) {
      // Cuts off the unused default hits, so the vector's size is the number of hits.
      hits.resize(n);
      return hits;
    }
    // Sizes go 64, 256, 1024 and so on, which keeps the number of repeated queries small.
    hits.resize(hits.size() * 4);
  }
  return hits;
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, int32_t layerMask, QueryTriggerInteraction triggers) {
  // As in the short Raycast, the hit is needed for the call and then dropped.
  RaycastHit hit;
  return Current().Linecast(start, end, hit, layerMask, triggers);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
  return Current().Linecast(start, end, hit, layerMask, triggers);
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  return Current().SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}
size_t Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                   std::span<RaycastHit> hits, float maxDistance, int32_t layerMask,
                                   QueryTriggerInteraction triggers) {
  return Current().SphereCastNonAlloc(origin, radius, direction, hits, maxDistance, layerMask, triggers);
}
// The overlap queries fill the buffer with collider pointers and not hits, so there is no distance
// or normal to read from them.
size_t Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                      int32_t layerMask, QueryTriggerInteraction triggers) {
  return Current().OverlapSphereNonAlloc(position, radius, results, layerMask, triggers);
}
size_t Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                   const Quaternion& orientation, int32_t layerMask, QueryTriggerInteraction triggers) {
  return Current().OverlapBoxNonAlloc(center, halfExtents, results, orientation, layerMask, triggers);
}
size_t Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                       std::span<Collider*> results, int32_t layerMask,
                                       QueryTriggerInteraction triggers) {
  return Current().OverlapCapsuleNonAlloc(point0, point1, radius, results, layerMask, triggers);
}
bool Physics::CheckSphere(const Vector3& position, float radius, int32_t layerMask, QueryTriggerInteraction triggers) {
  return Current().CheckSphere(position, radius, layerMask, triggers);
}

}  // namespace Engine
