/*
 * Ties a collider to its PhysicsWorld and answers bounds and ray queries for its shape alone.
 * Changes are deferred: they mark the shape and queue the collider, and the reading methods call
 * SyncDirty before they use the results. A collider is found either through its own collision
 * object or through the body that carries it, and the pose and ray code choose between the two.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using detail::FromBt;
using detail::ToBt;

Collider::Collider() = default;

// Covers a collider destroyed while still registered; after OnDisable physics_ may already be
// null.
Collider::~Collider() {
  if (physics_) physics_->Unregister(*this);
}

void Collider::OnEnable() { GetWorld().Service<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  // Set outside a world too, so the change is not forgotten before the collider is registered.
  shapeDirty_ = true;
  if (physics_) physics_->Queue(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
  // body_ may be out of date while the collider is queued.
  if (physics_ && queued_) physics_->SyncDirty();
  return body_;
}

// Tries three sources in order: the collider's own object if it is in the broadphase, the body's
// pose combined with the place in its compound, and last the transform. Scale is absent, since
// CreateShape already builds it into the shape.
btTransform Collider::ShapeWorldPose() const {
  if (object_ && object_->getBroadphaseHandle()) return object_->getWorldTransform();
  if (body_ && body_->body_ && bodyLocal_) return body_->body_->getWorldTransform() * *bodyLocal_;
  const Transform& t = GetTransform();
  btTransform pose = ToBt(t.Position(), t.Rotation());
  return localPose_ ? pose * *localPose_ : pose;
}

Bounds Collider::GetBounds() const {
  if (!physics_) return Bounds(GetTransform().Position(), Vector3::zero);
  physics_->SyncDirty();
  if (!shape_) return Bounds(GetTransform().Position(), Vector3::zero);
  btVector3 lo, hi;
  shape_->getAabb(ShapeWorldPose(), lo, hi);
  Bounds b;
  b.SetMinMax(FromBt(lo), FromBt(hi));
  return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!physics_) return false;
  physics_->SyncDirty();
  // Written as a negation so that NaN is rejected along with zero and negative distances.
  if (!shape_ || !(maxDistance > 0)) return false;
  // Bullet needs a finite end point, so an infinite ray is cut at 1e6.
  const float length = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.origin + ray.direction * length);
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  // The ray test needs a collision object to report. For a collider inside a compound that is the
  // body's, while shape and pose stay this collider's own.
  btCollisionObject* owner = object_ && object_->getBroadphaseHandle() ? object_.get()
                             : body_ && body_->body_                   ? body_->body_.get()
                                                                       : nullptr;
  if (!owner) return false;
  btTransform fromT = btTransform::getIdentity(), toT = btTransform::getIdentity();
  fromT.setOrigin(from);
  toT.setOrigin(to);
  btCollisionWorld::rayTestSingle(fromT, toT, owner, shape_.get(), ShapeWorldPose(), cb);
  if (!cb.hasHit()) return false;
  hit = RaycastHit{};
  hit.collider = const_cast<Collider*>(this);
  hit.point = FromBt(cb.m_hitPointWorld);
  hit.normal = FromBt(cb.m_hitNormalWorld).normalized();
  // A fraction of 0.25 over length 20 gives 5, in world units when ray.direction has unit length.
  hit.distance = static_cast<float>(cb.m_closestHitFraction) * length;
  return true;
}

namespace detail {

// Corner numbers are bit patterns: bit 0 picks x, bit 1 y and bit 2 z. The rows in faces run
// around the rim, so corners 0, 1, 2 and 0, 2, 3 of a row split it into two triangles.
void AppendBox(const Vector3 (&c)[8], std::vector<Vector3>& vertices, std::vector<int32_t>& indices) {
  static constexpr int32_t faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                          {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  Vector3 centre;
  for (const Vector3& v : c) centre += v * 0.125f;
  // Existing vertices stay in front, so new indices are shifted past them.
  const auto base = static_cast<int32_t>(vertices.size());
  for (const Vector3& v : c) vertices.push_back(v);
  for (const auto& f : faces) {
    Vector3 faceCentre = (c[f[0]] + c[f[1]] + c[f[2]] + c[f[3]]) * 0.25f;
    for (int tri = 0; tri < 2; ++tri) {
      int32_t i0 = f[0], i1 = f[tri + 1], i2 = f[tri + 2];
      const Vector3 n = Vector3::Cross(c[i1] - c[i0], c[i2] - c[i0]);
      // Swaps two corners when the normal points inwards, so triangles face outwards even for
      // mirrored corners.
      if (Vector3::Dot(n, faceCentre - centre) < 0) std::swap(i1, i2);
      indices.insert(indices.end(), {base + i0, base + i1, base + i2});
    }
  }
}

}  // namespace detail

void Collider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const {
  // Round shapes bake as their bounding box: close enough to block a walkable surface.
  const Bounds b = GetBounds();
  const Vector3 lo = b.min(), hi = b.max();
  Vector3 c[8];
  // Corner 5 is binary 101: hi.x, lo.y, hi.z.
  for (int i = 0; i < 8; ++i) c[i] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
  detail::AppendBox(c, vertices, indices);
}

}  // namespace Engine
