#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector2.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Fixture;

namespace Engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics of one world, on Box2D, in the x-y plane. Stepped at the fixed step like the 3D
// world (after it); triggers and collisions are gathered in the step and dispatched after it.
// Queries fill caller buffers nearest first and return the count (the nearest are kept when the
// buffer is too small). A ray that starts inside a collider hits it at distance 0, with the normal
// against the ray.
class PhysicsWorld2D : public WorldService {
 public:
  explicit PhysicsWorld2D(World& world);
  ~PhysicsWorld2D() override;
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  void FixedStep(float dt) override { Simulate(dt); }
  int Order() const override { return -90; }
  void Simulate(float dt);

  Vector2 Gravity() const { return gravity_; }
  void SetGravity(const Vector2& gravity);
  bool queriesHitTriggers = true;
  int32_t velocityIterations = 8;
  int32_t positionIterations = 3;
  void SyncTransforms();

  void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const;
  bool LayersCollide(int32_t layer1, int32_t layer2) const;
  void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

  size_t RaycastNonAlloc(const Vector2& origin, const Vector2& direction, std::span<RaycastHit2D> hits,
                         float distance = Mathf::Infinity, int32_t layerMask = LayerMasks::DefaultRaycastLayers);
  RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::Infinity,
                       int32_t layerMask = LayerMasks::DefaultRaycastLayers);
  size_t LinecastNonAlloc(const Vector2& start, const Vector2& end, std::span<RaycastHit2D> hits,
                          int32_t layerMask = LayerMasks::DefaultRaycastLayers);
  RaycastHit2D Linecast(const Vector2& start, const Vector2& end, int32_t layerMask = LayerMasks::DefaultRaycastLayers);
  // Colliders touching the circle, each once, in no particular order.
  size_t OverlapCircleNonAlloc(const Vector2& point, float radius, std::span<Collider2D*> results,
                               int32_t layerMask = LayerMasks::DefaultRaycastLayers);
  Collider2D* OverlapCircle(const Vector2& point, float radius, int32_t layerMask = LayerMasks::DefaultRaycastLayers);
  size_t OverlapPointNonAlloc(const Vector2& point, std::span<Collider2D*> results,
                              int32_t layerMask = LayerMasks::DefaultRaycastLayers);

  // The Box2D world, for code that drives Box2D directly.
  b2World& Box2DWorld() { return *world2d_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  class Filter;
  class Listener;
  using ContactPair = detail::ContactPair<Collider2D, ContactPoint2D>;

  void Register(Collider2D& c);
  void Unregister(Collider2D& c);
  void Register(Rigidbody2D& b);
  void Unregister(Rigidbody2D& b);
  void Queue(Collider2D& c);
  void Queue(Rigidbody2D& b);
  void SyncDirty();
  void SyncAll();
  void BuildCollider(Collider2D& c);
  void BuildBody(Rigidbody2D& b);
  void DestroyFixtures(Collider2D& c);
  void DestroyBody(Rigidbody2D& b);
  Rigidbody2D* FindBodyFor(const Collider2D& c) const;
  bool ShouldCollide(const b2Fixture* a, const b2Fixture* b) const;
  bool Accepts(const Collider2D& c, int32_t layerMask) const;
  void WriteBack();
  void GatherContacts();
  void DispatchContacts();
  void RefilterAll();

  World& world_;
  detail::PhysicsRegistry<PhysicsWorld2D, Collider2D, Rigidbody2D> registry_;
  Vector2 gravity_{0, -9.81f};
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<b2World> world2d_;
  detail::CollisionMatrix rules_;
  detail::ContactBook<Collider2D, ContactPoint2D> contacts_;
  std::unordered_map<const void*, float> impulses_;  // per Box2D contact, from the solver
  bool stepping_ = false;
};

}  // namespace Engine
