#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine {
class Collider;
class Collider2D;
}  // namespace Engine

namespace Varkendel {

// A half-line in the x-y plane.
struct Ray2D {
  Engine::Vector2 origin;
  Engine::Vector2 direction{1, 0};

  Ray2D() = default;
  Ray2D(const Engine::Vector2& origin, const Engine::Vector2& direction)
      : origin(origin), direction(direction.normalized()) {}
};

// Orders hits by their distance along the query.
struct RaycastHitComparer {
  bool operator()(const Engine::RaycastHit& a, const Engine::RaycastHit& b) const;
  bool operator()(const Engine::RaycastHit2D& a, const Engine::RaycastHit2D& b) const;
};

// Orders hits by the straight-line distance from `origin` to the hit point (2D points with z 0).
struct RaycastHitComparerWithOrigin {
  Engine::Vector3 origin;
  bool operator()(const Engine::RaycastHit& a, const Engine::RaycastHit& b) const;
  bool operator()(const Engine::RaycastHit2D& a, const Engine::RaycastHit2D& b) const;
};

// Orders colliders by the distance from `position` to their object's position (3D in both cases).
struct ColliderComparer {
  Engine::Vector3 position;
  bool operator()(const Engine::Collider* a, const Engine::Collider* b) const;
  bool operator()(const Engine::Collider2D* a, const Engine::Collider2D* b) const;
};

// Physics queries of the current world into caller-owned buffers. Each returns how many entries
// it wrote (at most the buffer's size, the nearest kept) and leaves them sorted nearest first.
// Triggers are seen as the physics world's queriesHitTriggers setting says.
class PhysicUtils {
 public:
  static int32_t SortedRaycastNonAlloc3D(const Engine::Vector3& origin, const Engine::Vector3& direction,
                                         std::span<Engine::RaycastHit> hits, float distance, int32_t layerMask);
  static int32_t SortedRaycastNonAlloc3D(const Engine::Ray& ray, std::span<Engine::RaycastHit> hits, float distance,
                                         int32_t layerMask);
  static int32_t SortedSphereCastNonAlloc3D(const Engine::Vector3& origin, float radius,
                                            const Engine::Vector3& direction, std::span<Engine::RaycastHit> hits,
                                            float distance, int32_t layerMask);
  // Only x and y of `origin` and `direction` count.
  static int32_t SortedRaycastNonAlloc2D(const Engine::Vector3& origin, const Engine::Vector3& direction,
                                         std::span<Engine::RaycastHit2D> hits, float distance, int32_t layerMask);
  static int32_t SortedRaycastNonAlloc2D(const Ray2D& ray, std::span<Engine::RaycastHit2D> hits, float distance,
                                         int32_t layerMask);
  static int32_t SortedLinecastNonAlloc2D(const Engine::Vector2& start, const Engine::Vector2& end,
                                          std::span<Engine::RaycastHit2D> hits, int32_t layerMask);
  // `distance` is the radius; sorted by ColliderComparer(position).
  static int32_t SortedOverlapSphereNonAlloc(const Engine::Vector3& position, float distance,
                                             std::span<Engine::Collider*> colliders, int32_t layerMask);
  // The circle is at the x and y of `position`; sorted by ColliderComparer(position).
  static int32_t SortedOverlapCircleNonAlloc(const Engine::Vector3& position, float distance,
                                             std::span<Engine::Collider2D*> colliders, int32_t layerMask);

  // A sphere swept straight down over `distance`: true when the nearest hit's object is on
  // layer `layerId`.
  static bool DetectGround(const Engine::Vector3& origin, float radius, std::span<Engine::RaycastHit> results,
                           float distance, int32_t layerMask, int32_t layerId);
  // The same with a new buffer of `raycastLength` entries (allocates: occasional use).
  static bool DetectGround(const Engine::Vector3& origin, float radius, int32_t raycastLength, float distance,
                           int32_t layerMask, int32_t layerId);

  // The surface point nearest `origin` (above or below it) along a downward ray covering half of
  // `distance` above the origin to half below; the origin itself when nothing is hit.
  static Engine::Vector3 FindGroundedPosition(const Engine::Vector3& origin, std::span<Engine::RaycastHit> results,
                                              float distance, int32_t layerMask);
  static Engine::Vector3 FindGroundedPosition(const Engine::Vector3& origin, int32_t raycastLength, float distance,
                                              int32_t layerMask);
  // The normal of the surface FindGroundedPosition would choose; straight up when nothing is hit,
  // so a caller tilting from up towards it leaves things upright.
  static Engine::Vector3 FindGroundedNormal(const Engine::Vector3& origin, std::span<Engine::RaycastHit> results,
                                            float distance, int32_t layerMask);
  static Engine::Vector3 FindGroundedNormal(const Engine::Vector3& origin, int32_t raycastLength, float distance,
                                            int32_t layerMask);

  // Distance below `acceptableRange`.
  static bool ApproximateSimilarPosition(const Engine::Vector3& a, const Engine::Vector3& b, float acceptableRange);
  // 1 - |dot(a, b)| below `acceptableRange`: q and -q count as the same rotation.
  static bool ApproximateSimilarRotation(const Engine::Quaternion& a, const Engine::Quaternion& b,
                                         float acceptableRange);

 private:
  // The chosen hit of the grounded queries, or null when nothing was hit.
  static const Engine::RaycastHit* FindGroundedHit(const Engine::Vector3& origin, std::span<Engine::RaycastHit> results,
                                                   float distance, int32_t layerMask);
};

}  // namespace Varkendel
