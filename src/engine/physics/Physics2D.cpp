/*
 * Passes static calls on to the PhysicsWorld2D service of the current world, one method to one
 * method, with no state or logic in between. The world is looked up on each call, so settings land
 * in whichever world is current at that moment.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace Engine {

// A separate service from the 3D PhysicsWorld: gravity and ignore rules set through Physics don't
// reach it.
PhysicsWorld2D& Physics2D::Current() { return World::Current().Service<PhysicsWorld2D>(); }
Vector2 Physics2D::Gravity() { return Current().Gravity(); }
void Physics2D::SetGravity(const Vector2& gravity) { Current().SetGravity(gravity); }
void Physics2D::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
  Current().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
  return Current().GetIgnoreLayerCollision(layer1, layer2);
}
void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
  Current().IgnoreCollision(a, b, ignore);
}
// The hit is the return value itself, where the 3D version returns a bool and fills a reference.
RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int32_t layerMask) {
  return Current().Raycast(origin, direction, distance, layerMask);
}
size_t Physics2D::RaycastNonAlloc(const Vector2& origin, const Vector2& direction, std::span<RaycastHit2D> hits,
                                  float distance, int32_t layerMask) {
  return Current().RaycastNonAlloc(origin, direction, hits, distance, layerMask);
}
RaycastHit2D Physics2D::Linecast(const Vector2& start, const Vector2& end, int32_t layerMask) {
  return Current().Linecast(start, end, layerMask);
}
size_t Physics2D::LinecastNonAlloc(const Vector2& start, const Vector2& end, std::span<RaycastHit2D> hits,
                                   int32_t layerMask) {
  return Current().LinecastNonAlloc(start, end, hits, layerMask);
}
Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int32_t layerMask) {
  return Current().OverlapCircle(point, radius, layerMask);
}
// Fills the caller's span and returns the count, so it suits calls made every frame; OverlapCircle
// hands back a single collider.
size_t Physics2D::OverlapCircleNonAlloc(const Vector2& point, float radius, std::span<Collider2D*> results,
                                        int32_t layerMask) {
  return Current().OverlapCircleNonAlloc(point, radius, results, layerMask);
}

}  // namespace Engine
