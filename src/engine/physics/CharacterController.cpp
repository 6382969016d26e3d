/*
 * Moves an upright capsule by sweeping its shape through the Bullet world, so the caller's motion
 * decides where it goes and the solver does not. Move works off pending changes, frees the capsule
 * from overlaps, runs an up, a sideways and a down pass on a local position, and then writes the
 * transform through Place. The passes hand that position and the touched sides along by reference.
 * The grounded state left by one Move decides whether the next one lifts by the step offset, so
 * results depend on the order of calls.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using detail::FromBt;
using detail::ObjectKind;
using detail::ToBt;

namespace {

// One pass deals with one surface; motion still left after the last pass is dropped.
constexpr int kSlideIterations = 5;
// A pass resolves just the deepest contact, so a capsule wedged between several obstacles needs
// more than one.
constexpr int kRecoverIterations = 4;

}  // namespace

// Result of a Sweep: fraction is the share of the segment covered before contact, and normal is in
// world space. Sweep leaves it untouched when it returns false.
struct CharacterController::Hit {
  float fraction = 1;
  Vector3 normal;
  Vector3 point;
};

// --- settings ---------------------------------------------------------------------------------

void CharacterController::SetRadius(float radius) {
  radius_ = std::max(1e-3f, radius);
  ShapeChanged();
}

void CharacterController::SetHeight(float height) {
  // Height counts both round caps, so 0 is allowed: CreateShape then yields a sphere.
  height_ = std::max(0.0f, height);
  ShapeChanged();
}

void CharacterController::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void CharacterController::SetStepOffset(float offset) { stepOffset_ = std::max(0.0f, offset); }
void CharacterController::SetSlopeLimit(float degrees) { slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f); }
void CharacterController::SetSkinWidth(float width) { skinWidth_ = std::max(1e-4f, width); }
void CharacterController::SetMinMoveDistance(float distance) { minMoveDistance_ = std::max(0.0f, distance); }

// The capsule's cross-section is round, so the larger of the x and z scales sets the radius.
// Bullet wants the length between the cap centres, hence h - 2r: radius 0.5 and height 2 give 1.
// With z scaled by 3 the radius is 1.5, the length clamps to 0 and a sphere remains. The centre
// offset is not in local; CentreOffset adds it.
std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3& scale, bool,
                                                                   btTransform& local) const {
  local.setIdentity();
  const float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z));
  const float h = height_ * std::fabs(scale.y);
  return std::make_unique<btCapsuleShape>(std::max(1e-3f, r), std::max(0.0f, h - 2 * r));
}

// Scaled but not rotated, so turning the object does not swing the capsule around. Place subtracts
// the same value that CapsuleCentre adds.
Vector3 CharacterController::CentreOffset() const { return Vector3::Scale(center_, GetTransform().LossyScale()); }

Vector3 CharacterController::CapsuleCentre() const { return GetTransform().Position() + CentreOffset(); }

// A unit normal's y is the cosine of the slope angle, so a limit of 45 accepts y down to about
// 0.70698. The extra 0.01 degree keeps a slope exactly at the limit from failing through rounding.
bool CharacterController::Walkable(const Vector3& normal) const {
  return normal.y >= std::cos((slopeLimit_ + 0.01f) * Mathf::Deg2Rad);
}

void CharacterController::Place(const Vector3& centre) {
  Transform& t = GetTransform();
  t.SetPosition(centre - CentreOffset());
  // Read after SetPosition, so the stored version covers this write.
  seenVersion_ = t.Version();
  if (object_ && physics_) physics_->PlaceOwnObject(*this);
}

void CharacterController::SetPosition(const Vector3& position) {
  // Must come before Place, which overwrites seenVersion_.
  if (physics_) physics_->SyncDirty();
  Place(position + CentreOffset());
}

// --- sweeping ---------------------------------------------------------------------------------

namespace {

// What blocks a controller: solid colliders on colliding layers that are not its own.
bool Blocks(const PhysicsWorld& world, const CharacterController& self, const Collider& other) {
  if (&other == &self || other.IsTrigger()) return false;
  const GameObject& mine = self.GetGameObject();
  if (&other.GetGameObject() == &mine) return false;
  // Also leaves out colliders on other objects that belong to a body on this controller's object.
  if (const Rigidbody* body = other.AttachedRigidbody(); body && &body->GetGameObject() == &mine) return false;
  if (!world.LayersCollide(mine.Layer(), other.GetGameObject().Layer())) return false;
  return !world.GetIgnoreCollision(self, other);
}

// First test on whole collision objects. A body's user pointer is its Rigidbody, which may carry
// several colliders, so here just the body's object and layer are checked; ClosestSweep and
// Penetration then test the child that was hit.
bool MayBlock(const PhysicsWorld& world, const CharacterController& self, const btCollisionObject* o) {
  switch (static_cast<ObjectKind>(o->getUserIndex())) {
    case ObjectKind::Collider: return Blocks(world, self, *static_cast<const Collider*>(o->getUserPointer()));
    case ObjectKind::Body: {
      const auto* body = static_cast<const Rigidbody*>(o->getUserPointer());
      return &body->GetGameObject() != &self.GetGameObject() &&
             world.LayersCollide(self.GetGameObject().Layer(), body->GetGameObject().Layer());
    }
    case ObjectKind::Foreign: return true;
  }
  return false;
}

// Keeps the nearest blocking hit of a sweep. Returning the unchanged m_closestHitFraction rejects
// a hit without shortening the search, so obstacles behind it can still be found.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
  ClosestSweep(const PhysicsWorld& w, const CharacterController& s, const btVector3& dir)
      : world(w), self(s), dir(dir) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayBlock(world, self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btCollisionObject* o = r.m_hitCollisionObject;
    if (o->getUserIndex() == static_cast<int>(ObjectKind::Body)) {
      // For a compound shape Bullet passes the child's index in m_triangleIndex.
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      if (Collider* c = detail::ColliderOf(o, child); c && !Blocks(world, self, *c)) return m_closestHitFraction;
    }
    // Bullet may give the normal in the hit object's frame; it has to be in world space before it
    // is compared with dir.
    const btVector3 n =
        normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Touching a surface we move away from, or along, does not stop us.
    if (n.dot(dir) >= -1e-4f) return m_closestHitFraction;
    if (r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      normal = n;
      point = r.m_hitPointLocal;
    }
    return m_closestHitFraction;
  }

  const PhysicsWorld& world;
  const CharacterController& self;
  btVector3 dir;
  btVector3 normal{0, 1, 0};
  btVector3 point{0, 0, 0};
};

// Ray with the sweep's object filter, so it does not hit the controller it starts inside or
// beside.
struct SurfaceRay : btCollisionWorld::ClosestRayResultCallback {
  SurfaceRay(const PhysicsWorld& w, const CharacterController& s, const btVector3& from, const btVector3& to)
      : ClosestRayResultCallback(from, to), world(w), self(s) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayBlock(world, self, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  const PhysicsWorld& world;
  const CharacterController& self;
};

// Finds the deepest overlap and the direction that leads out of it. As deepest starts at 0,
// contacts that are merely near are ignored.
struct Penetration : btCollisionWorld::ContactResultCallback {
  Penetration(const PhysicsWorld& w, const CharacterController& s, const btCollisionObject* me)
      : world(w), self(s), me(me) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Only what does not give way pushes the controller out.
    if (const auto* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) return false;
    return o != me && MayBlock(world, self, o);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet may report the pair in either order, and both the child index and the push direction
    // depend on which side is the controller.
    const bool zeroIsMe = w0->getCollisionObject() == me;
    const btCollisionObject* o = zeroIsMe ? w1->getCollisionObject() : w0->getCollisionObject();
    if (o->getUserIndex() == static_cast<int>(ObjectKind::Body)) {
      if (Collider* c = detail::ColliderOf(o, zeroIsMe ? index1 : index0); c && !Blocks(world, self, *c)) return 0;
    }
    // Distance is negative while overlapping: -0.03 is a depth of 0.03.
    const float depth = -cp.getDistance();
    if (depth <= deepest) return 0;
    deepest = depth;
    // Bullet's normal points from body 1 towards body 0.
    push = zeroIsMe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    return 0;
  }

  const PhysicsWorld& world;
  const CharacterController& self;
  const btCollisionObject* me;
  float deepest = 0;
  btVector3 push{0, 0, 0};
};

}  // namespace

// Sweeps the capsule without rotation, so it stays upright. Segments shorter than about 1e-6 count
// as no hit, which also keeps normalized() from dividing by zero. physics_ must be set.
bool CharacterController::Sweep(const Vector3& from, const Vector3& to, Hit& hit) const {
  const btVector3 a = ToBt(from), b = ToBt(to);
  if ((b - a).length2() < 1e-12f || !shape_ || !shape_->isConvex()) return false;
  ClosestSweep cb(*physics_, *this, (b - a).normalized());
  const btTransform start(btQuaternion::getIdentity(), a), end(btQuaternion::getIdentity(), b);
  physics_->DynamicsWorld().convexSweepTest(static_cast<btConvexShape*>(shape_.get()), start, end, cb);
  if (!cb.hasHit()) return false;
  hit.fraction = static_cast<float>(cb.m_closestHitFraction);
  hit.normal = FromBt(cb.normal).normalized();
  hit.point = FromBt(cb.point);
  return true;
}

// With the axis at x = 0 and contact at x = 0.4, the ray runs down at x = 0.42, from 0.1 above the
// contact to 0.1 below it.
bool CharacterController::GroundNormalAt(const Vector3& point, const Vector3& centre, Vector3& normal) const {
  // The capsule's round bottom meets a step's edge with a slanted normal; the surface just past
  // the edge (away from the capsule's axis) tells whether it is ground to stand on.
  Vector3 in{point.x - centre.x, 0, point.z - centre.z};
  in = in.normalized() * 0.02f;
  const btVector3 from = ToBt(point + in + Vector3::up * 0.1f), to = ToBt(point + in + Vector3::down * 0.1f);
  SurfaceRay cb(*physics_, *this, from, to);
  physics_->DynamicsWorld().rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  normal = FromBt(cb.m_hitNormalWorld).normalized();
  return true;
}

// contactTest reads the pose from the object, so the object is moved to each trial position first.
// A depth of 0.05 moves the capsule 0.051, the extra millimetre ending the contact. The object
// keeps the last tested pose; both callers go on to call Place.
void CharacterController::Recover(Vector3& pos) {
  if (!object_) return;
  for (int i = 0; i < kRecoverIterations; ++i) {
    object_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
    Penetration cb(*physics_, *this, object_.get());
    physics_->DynamicsWorld().contactTest(object_.get(), cb);
    if (cb.deepest <= 1e-4f) break;
    pos += FromBt(cb.push) * (cb.deepest + 1e-3f);
  }
}

void CharacterController::SlideMove(Vector3& pos, const Vector3& delta, CollisionFlags& flags) {
  Vector3 remaining = delta;
  for (int i = 0; i < kSlideIterations && remaining.sqrMagnitude() > 1e-10f; ++i) {
    const float dist = remaining.magnitude();
    const Vector3 dir = remaining / dist;
    Hit hit;
    // Looks a skin width past the target, so the capsule also keeps its gap to a surface just
    // beyond the end of the motion.
    if (!Sweep(pos, pos + dir * (dist + skinWidth_), hit)) {
      pos += remaining;
      return;
    }
    // With dist 1, skin 0.08 and a hit at fraction 0.5, travel is 0.54 - 0.08 = 0.46. The lower
    // clamp stops a capsule already inside the skin from being moved backwards.
    const float travel = std::clamp(hit.fraction * (dist + skinWidth_) - skinWidth_, 0.0f, dist);
    pos += dir * travel;
    Vector3 n = hit.normal;
    // These bounds, about 45 degrees, only sort the contact into a side and do not follow
    // slopeLimit_.
    if (n.y < -0.7f) flags |= CollisionFlags::Above;
    else if (n.y > 0.7f) flags |= CollisionFlags::Below;
    else flags |= CollisionFlags::Sides;
    const Vector3 leftover = dir * (dist - travel);
    // Walls are not climbed: their push stays horizontal.
    if (!Walkable(n)) {
      n.y = 0;
      n = n.normalized();
      // A ceiling facing straight down has no horizontal part left to slide along.
      if (n == Vector3::zero) return;
    }
    // Removes the part that runs into the surface: leftover (1, 0, 0) against n (-0.6, 0, 0.8)
    // becomes (0.64, 0, 0.48).
    remaining = leftover - n * Vector3::Dot(leftover, n);
    // Ends the move once sliding would lead back against the wanted direction, as in a sharp
    // corner.
    if (Vector3::Dot(remaining, delta) <= 0) return;
  }
}

// Drops pos by distance and returns whether a surface was met; pos changes in both cases.
bool CharacterController::ProbeGround(Vector3& pos, float distance, CollisionFlags& flags, float* contactY) {
  // Looks a little past the wanted drop so a controller resting a skin width above the floor
  // still counts as standing on it.
  const float reach = distance + skinWidth_ + 0.05f;
  Hit hit;
  if (!Sweep(pos, pos + Vector3::down * reach, hit)) {
    pos += Vector3::down * distance;
    return false;
  }
  // Clamped to reach and not to distance, so the capsule can settle lower than asked: with
  // distance 0 and skin 0.08, reach is 0.13, and a hit at fraction 0.9 lowers it by 0.037.
  const float travel = std::clamp(hit.fraction * reach - skinWidth_, 0.0f, reach);
  pos += Vector3::down * travel;
  if (contactY) *contactY = hit.point.y;
  Vector3 ground = hit.normal;
  if (!Walkable(ground)) {
    Vector3 surface;
    if (GroundNormalAt(hit.point, pos, surface) && Walkable(surface)) ground = surface;
  }
  // Upward-facing ground sets Below even when it is too steep to stand on.
  if (ground.y > 0) flags |= CollisionFlags::Below;
  if (!Walkable(ground)) {
    startedSliding_ = true;
    // Too steep to stand on: what is left of the drop slides down the slope.
    const float rest = std::max(0.0f, distance - travel);
    Vector3 down = Vector3::down * rest;
    down -= hit.normal * Vector3::Dot(down, hit.normal);
    SlideMove(pos, down, flags);
  }
  return true;
}

// Runs the up, sideways and down passes. lift is a temporary rise that the last pass takes back:
// with motion.y -0.1, lift 0.3 and a ceiling that allows 0.2, the drop is 0.2 + 0.1 = 0.3.
CollisionFlags CharacterController::MoveFrom(Vector3& pos, const Vector3& motion, float lift) {
  CollisionFlags flags = CollisionFlags::None;
  startedSliding_ = false;
  const Vector3 horizontal{motion.x, 0, motion.z};
  const float up = std::max(0.0f, motion.y);
  const float down = std::max(0.0f, -motion.y);
  float movedUp = 0;
  if (up + lift > 0) {
    Hit hit;
    const float wanted = up + lift;
    movedUp = wanted;
    if (Sweep(pos, pos + Vector3::up * (wanted + skinWidth_), hit)) {
      movedUp = std::clamp(hit.fraction * (wanted + skinWidth_) - skinWidth_, 0.0f, wanted);
      // A ceiling that cuts short just the lift is not reported, since the caller did not ask for
      // that rise.
      if (up > 0 && movedUp < up) flags |= CollisionFlags::Above;
    }
    pos += Vector3::up * movedUp;
  }
  if (horizontal.sqrMagnitude() > 0) SlideMove(pos, horizontal, flags);
  const float undoLift = std::max(0.0f, movedUp - up);
  // Stays at minus infinity when no ground is met, so the step check in Move cannot succeed.
  lastContactY_ = -Mathf::Infinity;
  ProbeGround(pos, undoLift + down, flags, &lastContactY_);
  return flags;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  if (!physics_) {
    GetTransform().SetPosition(GetTransform().Position() + motion);
    return CollisionFlags::None;
  }
  // Returns before anything is stored: velocity, flags and grounded state remain from the earlier
  // call.
  if (motion.magnitude() < minMoveDistance_) return CollisionFlags::None;
  physics_->SyncDirty();
  // Taken before Recover, so velocity_ includes the push out of overlaps.
  const Vector3 start = CapsuleCentre();
  Vector3 origin = start;
  Recover(origin);
  const Vector3 scale = GetTransform().LossyScale();
  const float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z));
  // Lowest point of the capsule. The size formula has to match CreateShape, or the step check
  // measures from the wrong height.
  const float foot = origin.y - std::max(height_ * std::fabs(scale.y), 2 * r) * 0.5f;

  // Lift by the step offset while walking on the ground, so low steps pass under the capsule;
  // a step that would leave the foot higher than that was too high: walk again without lifting.
  const bool walking = grounded_ && (motion.x != 0 || motion.z != 0);
  Vector3 pos = origin;
  CollisionFlags flags = MoveFrom(pos, motion, walking ? stepOffset_ : 0.0f);
  // With the foot at 0, step offset 0.3 and skin 0.08, contact above 0.381 triggers the second
  // run. It restarts from origin, and MoveFrom resets the flags and the sliding state.
  if (walking && lastContactY_ > foot + stepOffset_ + skinWidth_ + 1e-3f) {
    pos = origin;
    flags = MoveFrom(pos, motion, 0.0f);
  }

  Place(pos);
  const float dt = GetWorld().GetTime().deltaTime;
  velocity_ = dt > 0 ? (pos - start) / dt : Vector3::zero;
  flags_ = flags;
  grounded_ = HasFlag(flags, CollisionFlags::Below);
  return flags;
}

void CharacterController::SetRadiusHeightCenter(float radius, float height, const Vector3& center,
                                                bool checkForPenetration, bool updateGrounded) {
  radius_ = std::max(1e-3f, radius);
  height_ = std::max(0.0f, height);
  center_ = center;
  // Has to precede SyncDirty, so that the overlap and ground checks below see the new capsule.
  ShapeChanged();
  if (!physics_) return;
  physics_->SyncDirty();
  Vector3 pos = CapsuleCentre();
  if (checkForPenetration) Recover(pos);
  if (updateGrounded) {
    CollisionFlags flags = CollisionFlags::None;
    // Probes on a copy, because ProbeGround moves its position and only the grounded result is
    // wanted.
    Vector3 probe = pos;
    grounded_ = ProbeGround(probe, 0, flags) && HasFlag(flags, CollisionFlags::Below);
  }
  Place(pos);
}

}  // namespace Engine
