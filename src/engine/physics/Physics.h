/*
 * Declares a purely static front for 3D physics, with settings, pair and layer exclusions, and
 * queries that report a yes or no, one hit, or as many results as the caller's span holds. The
 * defaults are part of the contract: casts reach to infinity and triggers follow UseGlobal. Casts
 * and CheckSphere look at DefaultRaycastLayers, while the Overlap functions look at AllLayers.
 * Results go into memory the caller provides, except for RaycastAll, which builds a vector.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

// Both are used here only by reference or pointer, so declarations are enough; callers that use
// their members include the full headers.
class Collider;
class PhysicsWorld;

// The 3D physics of the current world (World::Current()), for code that has no world at hand.
// Every call forwards to that world's PhysicsWorld; see there for what the queries return.
class Physics {
 public:
  // This is a mask, made by LayerMasks::Of from the layer that has the same name in LayerMasks.
  // Use this one for a layerMask argument and the other where a layer is asked for.
  static constexpr int32_t IgnoreRaycastLayer = LayerMasks::Of(LayerMasks::IgnoreRaycastLayer);
  static constexpr int32_t DefaultRaycastLayers = LayerMasks::DefaultRaycastLayers;
  static constexpr int32_t AllLayers = LayerMasks::AllLayers;

  // The reference belongs to the world that is current now; fetch it again after the current world
  // changes.
  static PhysicsWorld& Current();

  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Brings the physics side up to date with moved objects on demand; NavMeshWorld::Bake makes the
  // same PhysicsWorld call before it reads the colliders.
  static void SyncTransforms();

  // Takes two layers, not masks, unlike the layerMask of the queries. Pass false for ignore to let
  // the layers collide again.
  static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
  // Works on one pair of colliders, whatever their layers; false for ignore takes it back.
  static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  // The distance comes before the mask, and an int converts silently to float: a mask passed as
  // the third argument would be taken as the distance. Give maxDistance, Mathf::Infinity if need
  // be, whenever a mask is given.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Returns how many entries of hits were filled, never more than its size. A result equal to the
  // size may mean that some hits were left out, which is what RaycastAll goes by.
  static size_t RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> hits,
                                float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static size_t RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = Mathf::Infinity,
                                int32_t layerMask = DefaultRaycastLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first, in a new vector (allocates: for occasional use).
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = Mathf::Infinity,
                                            int32_t layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The two end points set the length, so there is no maxDistance, and the mask comes straight
  // after them.
  static bool Linecast(const Vector3& start, const Vector3& end, int32_t layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                       int32_t layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static size_t SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                   std::span<RaycastHit> hits, float maxDistance = Mathf::Infinity,
                                   int32_t layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static size_t OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                      int32_t layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The orientation stands before the mask, so a call that needs a mask has to give a rotation
  // too, Quaternion::identity for an unrotated box.
  static size_t OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                   const Quaternion& orientation = Quaternion::identity, int32_t layerMask = AllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static size_t OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                       std::span<Collider*> results, int32_t layerMask = AllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The default mask is that of the raycasts and not AllLayers, so with defaults this can be false
  // where OverlapSphereNonAlloc finds a collider.
  static bool CheckSphere(const Vector3& position, float radius, int32_t layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace Engine
