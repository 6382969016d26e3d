/*
 * Declares the static front for 2D physics, a smaller counterpart of Physics. Single queries
 * return their result by value or pointer, and the NonAlloc ones fill a span and return a count.
 * No query takes a trigger argument, so that choice can't be made per call here.
 */
#pragma once

#include <span>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector2.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {

class Collider2D;
class PhysicsWorld2D;

// The 2D physics of the current world; every call forwards to its PhysicsWorld2D.
class Physics2D {
 public:
  // The same masks as in 3D, since both take them from LayerMasks.
  static constexpr int32_t DefaultRaycastLayers = LayerMasks::DefaultRaycastLayers;
  static constexpr int32_t AllLayers = LayerMasks::AllLayers;

  static PhysicsWorld2D& Current();
  static Vector2 Gravity();
  static void SetGravity(const Vector2& gravity);
  static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
  static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);

  // The distance comes before the mask, so a mask alone as third argument would be read as a
  // distance.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::Infinity,
                              int32_t layerMask = DefaultRaycastLayers);
  static size_t RaycastNonAlloc(const Vector2& origin, const Vector2& direction, std::span<RaycastHit2D> hits,
                                float distance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers);
  static RaycastHit2D Linecast(const Vector2& start, const Vector2& end, int32_t layerMask = DefaultRaycastLayers);
  static size_t LinecastNonAlloc(const Vector2& start, const Vector2& end, std::span<RaycastHit2D> hits,
                                 int32_t layerMask = DefaultRaycastLayers);
  // Both circle queries default to DefaultRaycastLayers, unlike the 3D overlaps, which default to
  // AllLayers.
  static Collider2D* OverlapCircle(const Vector2& point, float radius, int32_t layerMask = DefaultRaycastLayers);
  static size_t OverlapCircleNonAlloc(const Vector2& point, float radius, std::span<Collider2D*> results,
                                      int32_t layerMask = DefaultRaycastLayers);
};

}  // namespace Engine
