#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

class btActionInterface;
class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTransform;

namespace Engine {

class CharacterController;
class Collider;
class Rigidbody;

// The 3D physics of one world, on Bullet. Made on first use (`world.Service<PhysicsWorld>()`)
// and stepped once per fixed step after the FixedUpdate hooks: transforms that moved are pushed
// to their bodies, Bullet steps, bodies write their poses back, and the trigger and collision
// callbacks gathered in the step are dispatched (handlers may destroy objects).
//
// Queries write into caller buffers, nearest first, and return how many they wrote (never more
// than the buffer holds: the nearest ones are kept). They see colliders as of the last step,
// plus colliders added or changed since; transforms moved since the last step are seen after
// SyncTransforms() (or always, with autoSyncTransforms).
//
// Driving Bullet directly (the car physics): DynamicsWorld() is the btDiscreteDynamicsWorld;
// AddAction/RemoveAction attach a btActionInterface (such as a btRaycastVehicle), which Bullet
// updates inside every step; AddBulletBody/RemoveBulletBody attach a body that no component owns.
// Rigidbody::BulletBody() gives a component's body. Bodies not made by a component collide with
// everything and are not reported by queries or callbacks.
class PhysicsWorld : public WorldService {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void FixedStep(float dt) override;
  int Order() const override { return -100; }
  // One physics step of `dt` seconds, as the world's fixed step runs it.
  void Simulate(float dt);

  Vector3 Gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);
  bool queriesHitTriggers = true;
  bool autoSyncTransforms = false;
  // Pushes moved transforms to their colliders and bodies now.
  void SyncTransforms();

  // Layer collision matrix (all pairs collide at first) and pairwise ignores.
  void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const;
  bool LayersCollide(int32_t layer1, int32_t layer2) const;
  void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

  // Ray queries. Directions need not be unit length; maxDistance is along the ray.
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
               int32_t layerMask = LayerMasks::DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  size_t RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> hits,
                         float maxDistance = Mathf::Infinity, int32_t layerMask = LayerMasks::DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                int32_t layerMask = LayerMasks::DefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Sphere sweeps: colliders the sphere already touches at the origin come first, at distance
  // 0, with the point at the origin and the normal against the direction.
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                  float maxDistance = Mathf::Infinity, int32_t layerMask = LayerMasks::DefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  size_t SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction, std::span<RaycastHit> hits,
                            float maxDistance = Mathf::Infinity, int32_t layerMask = LayerMasks::DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Overlaps: colliders whose shapes touch the volume, each once, in no particular order.
  size_t OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                               int32_t layerMask = LayerMasks::AllLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  size_t OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                            const Quaternion& orientation = Quaternion::identity,
                            int32_t layerMask = LayerMasks::AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  size_t OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                std::span<Collider*> results, int32_t layerMask = LayerMasks::AllLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  bool CheckSphere(const Vector3& position, float radius, int32_t layerMask = LayerMasks::DefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Whether a query with this mask and trigger choice sees the collider.
  bool QueryAccepts(const Collider& c, int32_t layerMask, QueryTriggerInteraction triggers) const;
  bool HitsTriggers(QueryTriggerInteraction triggers) const;

  // Every enabled collider of the world (for baking and tools).
  const std::vector<Collider*>& Colliders() const { return registry_.Colliders(); }
  size_t BodyCount() const { return registry_.Bodies().size(); }

  btDiscreteDynamicsWorld& DynamicsWorld() { return *dynamics_; }
  void AddAction(btActionInterface* action);
  void RemoveAction(btActionInterface* action);
  void AddBulletBody(btRigidBody* body);
  void RemoveBulletBody(btRigidBody* body);

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterController;
  struct PairFilter;
  using ContactPair = detail::ContactPair<Collider, ContactPoint>;

  void Register(Collider& c);
  void Unregister(Collider& c);
  void Register(Rigidbody& b);
  void Unregister(Rigidbody& b);
  void Queue(Collider& c);
  void Queue(Rigidbody& b);
  void SyncDirty();
  void SyncAll();
  void RebuildTreeAfterBulk();
  void BuildCollider(Collider& c);
  void BuildBody(Rigidbody& b);
  void DetachFromBody(Collider& c);
  void AddObject(btCollisionObject& o);
  void RemoveObject(btCollisionObject& o);
  void RemoveBody(Rigidbody& b);
  void PlaceOwnObject(Collider& c);
  void WriteBack();
  void GatherContacts();
  void DispatchContacts();
  Rigidbody* FindBodyFor(const Collider& c) const;
  bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;
  size_t CollectOverlaps(btCollisionShape& shape, const btTransform& pose, std::span<Collider*> results,
                         int32_t layerMask, QueryTriggerInteraction triggers);
  size_t SweepAll(btConvexShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                  std::span<RaycastHit> hits, int32_t layerMask, QueryTriggerInteraction triggers);

  World& world_;
  detail::PhysicsRegistry<PhysicsWorld, Collider, Rigidbody> registry_;
  std::unique_ptr<PairFilter> filter_;  // outlives the broadphase that calls it
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<btCollisionObject> queryObject_;  // the probe of overlap queries
  Vector3 gravity_{0, -9.81f, 0};

  detail::CollisionMatrix rules_;

  detail::ContactBook<Collider, ContactPoint> contacts_;
  std::vector<Collider*> overlapScratch_;
  bool stepping_ = false;
  size_t staticBuilt_ = 0;        // static objects ever added, to spot a bulk of them
  int32_t treeRebuildSteps_ = 0;  // steps after a bulk whose static migration gets the tree rebuilt
  int32_t fixedLeavesAtRebuild_ = 0;
};

}  // namespace Engine
