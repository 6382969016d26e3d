#include "engine/vehicle/RaycastVehicleBody.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::detail {

namespace {

// Solid objects other than the car itself.
bool WheelMayHit(const btCollisionObject* o, const btRigidBody* chassis) {
  return o && o != chassis && !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

struct WheelRayCallback : btCollisionWorld::ClosestRayResultCallback {
  WheelRayCallback(const btVector3& from, const btVector3& to, const btRigidBody* chassis, const PhysicsWorld& physics,
                   int32_t layer)
      : ClosestRayResultCallback(from, to), chassis(chassis), physics(physics), layer(layer) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return WheelMayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), chassis);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const bool single = r.m_collisionObject->getUserIndex() == static_cast<int>(ObjectKind::Collider);
    Collider* c = ColliderOf(r.m_collisionObject, single ? -1 : child);
    if (c) {
      if (c->IsTrigger() || !physics.LayersCollide(layer, c->GetGameObject().Layer())) return m_closestHitFraction;
    } else if (r.m_collisionObject->getUserIndex() != static_cast<int>(ObjectKind::Foreign)) {
      return m_closestHitFraction;
    }
    hitCollider = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }

  const btRigidBody* chassis;
  const PhysicsWorld& physics;
  int32_t layer;
  Collider* hitCollider = nullptr;
};

float SafeDiv(float a, float b) { return std::fabs(b) > 1e-6f ? a / b : 0.0f; }

// 1 / (inverse mass seen by an impulse along `dir` at `rel`).
float EffectiveMass(const btRigidBody& body, const btVector3& rel, const btVector3& dir) {
  const btVector3 rxn = rel.cross(dir);
  const float denom = static_cast<float>(body.getInvMass() + rxn.dot(body.getInvInertiaTensorWorld() * rxn));
  return denom > 1e-9f ? 1.0f / denom : 0.0f;
}

}  // namespace

WheelRaycaster::WheelRaycaster(btCollisionWorld& world, const PhysicsWorld& physics, const btRigidBody* chassis,
                               int32_t layer)
    : world_(world),
      physics_(physics),
      chassis_(chassis),
      layer_(layer),
      tree_(dynamic_cast<btDbvtBroadphase*>(world.getBroadphase())) {}

namespace {

// Collects the objects whose broadphase boxes meet a box, those a wheel may stand on only.
struct NearbyObjects : btDbvt::ICollide {
  NearbyObjects(std::vector<const btCollisionObject*>& out, const btRigidBody* chassis) : out(out), chassis(chassis) {}
  void Process(const btDbvtNode* leaf) override {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (WheelMayHit(o, chassis)) out.push_back(o);
  }
  std::vector<const btCollisionObject*>& out;
  const btRigidBody* chassis;
};

}  // namespace

void WheelRaycaster::BeginUpdate(size_t wheelCount, const btVector3& boxMin, const btVector3& boxMax) {
  next_ = 0;
  hits_.assign(wheelCount, nullptr);
  nearby_.clear();
  // Walked tree by tree, each the way a ray walks it, so the rays meet these in the order their
  // own walks would (which decides between equally near hits).
  haveNearby_ = tree_ && wheelCount > 0;
  if (!haveNearby_) return;
  boxMin_ = boxMin;
  boxMax_ = boxMax;
  NearbyObjects collect(nearby_, chassis_);
  const btDbvtVolume box = btDbvtVolume::FromMM(boxMin, boxMax);
  for (const btDbvt& set : tree_->m_sets) set.collideTV(set.m_root, box, collect);
}

bool WheelRaycaster::InBox(const btVector3& from, const btVector3& to) const {
  for (int k = 0; k < 3; ++k)
    if (std::min(from[k], to[k]) < boxMin_[k] || std::max(from[k], to[k]) > boxMax_[k]) return false;
  return true;
}

namespace {

// Exact ray against a box (slab test in the box's frame). A ray starting inside finds nothing,
// as Bullet's convex ray tests do.
bool RayBox(const btVector3& from, const btVector3& to, const btTransform& pose, const btVector3& half, float& fraction,
            btVector3& normal) {
  const btTransform inv = pose.inverse();
  const btVector3 a = inv(from);
  const btVector3 d = inv(to) - a;
  float tmin = 0, tmax = 1;
  int axis = -1;
  float side = 0;
  for (int k = 0; k < 3; ++k) {
    const float dk = static_cast<float>(d[k]), ak = static_cast<float>(a[k]), hk = static_cast<float>(half[k]);
    if (std::fabs(dk) < 1e-12f) {
      if (ak < -hk || ak > hk) return false;
      continue;
    }
    float t1 = (-hk - ak) / dk, t2 = (hk - ak) / dk, s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > tmin) {
      tmin = t1;
      axis = k;
      side = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (axis < 0) return false;
  btVector3 n(0, 0, 0);
  n[axis] = side;
  normal = pose.getBasis() * n;
  fraction = tmin;
  return true;
}

// Walks the broadphase along the ray and tests what it meets: boxes (alone or in a compound of
// boxes) analytically, everything else with Bullet's exact GJK or triangle ray tests. Bullet's
// default convex ray test loses precision on large shapes (a 4 km box is missed outright) and
// its GJK test is slow; road boxes are the common case.
struct WheelBroadphaseRay : btBroadphaseRayCallback {
  WheelBroadphaseRay(const btVector3& from, const btVector3& to, WheelRayCallback& cb) : from(from), to(to), cb(cb) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int k = 0; k < 3; ++k) {
      m_rayDirectionInverse[k] = dir[k] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[k];
      m_signs[k] = m_rayDirectionInverse[k] < 0.0;
    }
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (cb.m_closestHitFraction == btScalar(0)) return false;
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!cb.needsCollision(o->getBroadphaseHandle())) return true;
    Test(*o);
    return true;
  }

  void Report(const btCollisionObject& o, int child, const btVector3& normal, float fraction) {
    if (fraction >= cb.m_closestHitFraction) return;
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = -1;
    info.m_triangleIndex = child;
    btCollisionWorld::LocalRayResult r(&o, child >= 0 ? &info : nullptr, normal, fraction);
    cb.addSingleResult(r, true);
  }

  void Test(const btCollisionObject& o) {
    const btCollisionShape* shape = o.getCollisionShape();
    const btTransform& pose = o.getWorldTransform();
    float f;
    btVector3 n;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      if (RayBox(from, to, pose, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), f, n))
        Report(o, -1, n, f);
      return;
    }
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      bool allBoxes = true;
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        allBoxes = allBoxes && compound->getChildShape(i)->getShapeType() == BOX_SHAPE_PROXYTYPE;
      if (allBoxes) {
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
          const auto* box = static_cast<const btBoxShape*>(compound->getChildShape(i));
          if (RayBox(from, to, pose * compound->getChildTransform(i), box->getHalfExtentsWithMargin(), f, n))
            Report(o, i, n, f);
        }
        return;
      }
    }
    btTransform a = btTransform::getIdentity(), b = btTransform::getIdentity();
    a.setOrigin(from);
    b.setOrigin(to);
    btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(&o), shape, pose, cb);
  }

  btVector3 from, to;
  WheelRayCallback& cb;
};

}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  WheelRayCallback cb(from, to, chassis_, physics_, layer_);
  cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  WheelBroadphaseRay walk(from, to, cb);
  if (haveNearby_ && InBox(from, to)) {
    for (const btCollisionObject* o : nearby_) {
      if (cb.m_closestHitFraction == btScalar(0)) break;
      walk.Test(*o);
    }
  } else {
    world_.getBroadphase()->rayTest(from, to, walk);
  }
  const size_t wheel = next_++;
  if (!cb.hasHit()) return nullptr;
  result.m_hitPointInWorld = cb.m_hitPointWorld;
  result.m_hitNormalInWorld = cb.m_hitNormalWorld.fuzzyZero() ? btVector3(0, 1, 0) : cb.m_hitNormalWorld.normalized();
  result.m_distFraction = cb.m_closestHitFraction;
  if (wheel < hits_.size()) hits_[wheel] = cb.hitCollider;
  // The vehicle only needs a non-null mark; it pushes against its fixed body either way.
  return const_cast<btCollisionObject*>(cb.m_collisionObject);
}

RaycastVehicleBody::RaycastVehicleBody(const btVehicleTuning& tuning, btRigidBody* chassis, WheelRaycaster* raycaster,
                                       VehicleStepHooks* hooks)
    : btRaycastVehicle(tuning, chassis, raycaster), raycaster_(raycaster), hooks_(hooks) {}

void RaycastVehicleBody::updateAction(btCollisionWorld* /*world*/, btScalar step) {
  const float dt = static_cast<float>(step);
  if (hooks_ && !hooks_->PreVehicleStep(dt)) return;
  drive.resize(static_cast<size_t>(getNumWheels()));
  btVector3 boxMin, boxMax;
  WheelRayBox(boxMin, boxMax);
  raycaster_->BeginUpdate(static_cast<size_t>(getNumWheels()), boxMin, boxMax);
  updateVehicle(step);
  if (hooks_) hooks_->PostVehicleStep(dt);
}

void RaycastVehicleBody::WheelRayBox(btVector3& boxMin, btVector3& boxMax) const {
  // Each wheel's ray as the vehicle will cast it: from the hard point down the suspension, rest
  // length plus radius. A little slack; the raycaster checks each ray against the box anyway.
  const btTransform& chassis = getChassisWorldTransform();
  boxMin.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  boxMax = -boxMin;
  for (int i = 0; i < getNumWheels(); ++i) {
    const btWheelInfo& wheel = m_wheelInfo[i];
    const btVector3 from = chassis(wheel.m_chassisConnectionPointCS);
    const btVector3 to =
        from + chassis.getBasis() * wheel.m_wheelDirectionCS * (wheel.getSuspensionRestLength() + wheel.m_wheelsRadius);
    boxMin.setMin(from);
    boxMin.setMin(to);
    boxMax.setMax(from);
    boxMax.setMax(to);
  }
  const btVector3 slack(0.05f, 0.05f, 0.05f);
  boxMin -= slack;
  boxMax += slack;
}

void RaycastVehicleBody::ApplyAntiRoll(btScalar step) {
  btRigidBody& body = *getRigidBody();
  for (const AntiRoll& bar : antiRoll) {
    if (bar.left < 0 || bar.right < 0 || bar.left >= getNumWheels() || bar.right >= getNumWheels()) continue;
    btWheelInfo& l = m_wheelInfo[bar.left];
    btWheelInfo& r = m_wheelInfo[bar.right];
    if (!l.m_raycastInfo.m_isInContact && !r.m_raycastInfo.m_isInContact) continue;
    const float travel = static_cast<float>(l.m_suspensionRestLength1);
    const float compL =
        l.m_raycastInfo.m_isInContact ? travel - static_cast<float>(l.m_raycastInfo.m_suspensionLength) : 0.0f;
    const float compR =
        r.m_raycastInfo.m_isInContact ? travel - static_cast<float>(r.m_raycastInfo.m_suspensionLength) : 0.0f;
    const float force = (compL - compR) * bar.stiffness;
    const btVector3 up = -l.m_raycastInfo.m_wheelDirectionWS;
    // The more compressed side is pushed up, the other pulled down: the body rolls less.
    if (l.m_raycastInfo.m_isInContact)
      body.applyImpulse(up * (force * step), l.m_raycastInfo.m_contactPointWS - body.getCenterOfMassPosition());
    if (r.m_raycastInfo.m_isInContact)
      body.applyImpulse(up * (-force * step), r.m_raycastInfo.m_contactPointWS - body.getCenterOfMassPosition());
  }
}

void RaycastVehicleBody::updateFriction(btScalar step) {
  const int count = getNumWheels();
  drive.resize(static_cast<size_t>(count));
  ApplyAntiRoll(step);
  btRigidBody& body = *getRigidBody();
  const float dt = static_cast<float>(step);
  int contacts = 0;
  for (int i = 0; i < count; ++i)
    if (m_wheelInfo[i].m_raycastInfo.m_isInContact) ++contacts;

  // Every wheel works from the same velocities; the impulses are applied together afterwards,
  // so the wheel order leaves no bias (a car on a straight stays straight).
  btAlignedObjectArray<Push>& pushes = pushes_;
  pushes.resize(0);
  for (int i = 0; i < count; ++i) {
    btWheelInfo& wheel = m_wheelInfo[i];
    WheelDrive& d = drive[static_cast<size_t>(i)];
    d.skidding = false;
    wheel.m_skidInfo = 1;
    if (!wheel.m_raycastInfo.m_isInContact || contacts == 0) {
      d.load = 0;
      d.forwardSlip = 0;
      d.sidewaysSlip = 0;
      d.groundSpeed = 0;
      continue;
    }
    const btVector3 normal = wheel.m_raycastInfo.m_contactNormalWS;
    // The wheel's axle: the chassis' right axis turned by the steering about the chassis' up.
    const btMatrix3x3& basis = getRigidBody()->getWorldTransform().getBasis();
    const btVector3 chassisUp = basis.getColumn(1);
    btVector3 axle = basis.getColumn(0).rotate(chassisUp, wheel.m_steering);
    axle -= normal * normal.dot(axle);
    if (axle.fuzzyZero()) continue;
    axle.normalize();
    const btVector3 heading = axle.cross(normal).normalized();
    const btVector3 rel = wheel.m_raycastInfo.m_contactPointWS - body.getCenterOfMassPosition();
    const btVector3 vel = body.getVelocityInLocalPoint(rel);
    const float vLong = static_cast<float>(vel.dot(heading));
    const float vLat = static_cast<float>(vel.dot(axle));
    const float speed = std::sqrt(vLong * vLong + vLat * vLat);
    const float load =
        std::max(0.0f, static_cast<float>(std::min(wheel.m_wheelsSuspensionForce, wheel.m_maxSuspensionForce)));
    d.load = load;
    d.groundSpeed = vLong;
    d.sidewaysSlip = SafeDiv(std::fabs(vLat), std::max(speed, 2.0f));

    const float share = 1.0f / static_cast<float>(contacts);
    const float massLong = EffectiveMass(body, rel, heading) * share;
    const float massLat = EffectiveMass(body, rel, axle) * share;

    // Lateral: remove the slide, as a gripping tyre would.
    float latImp = -vLat * massLat * lateralGripShare;
    // Longitudinal: drive, plus brakes and rolling resistance that stop the wheel rolling.
    const float rolling = 0.012f * load;
    const float brakeMax = (d.locked ? 1e9f : d.brakeForce + rolling) * dt;
    const float stopImp = -vLong * massLong;
    float longImp = d.motorForce * dt + std::clamp(stopImp, -brakeMax, brakeMax);
    if (d.locked) longImp = stopImp;

    // Friction ellipse against the curves' peaks; past it the tyre slides and the curves'
    // values at that slip (falling toward the asymptote) decide the grip.
    const float peakF = load * dt * d.forward.Limit(0);
    const float peakS = load * dt * d.sideways.Limit(0);
    const float rf = peakF > 0 ? std::fabs(longImp) / peakF : (longImp != 0 ? 1e3f : 0.0f);
    const float rs = peakS > 0 ? std::fabs(latImp) / peakS : (latImp != 0 ? 1e3f : 0.0f);
    const float r = std::sqrt(rf * rf + rs * rs);
    d.forwardSlip = d.forward.extremumSlip * rf;
    if (d.locked) d.forwardSlip = std::max(d.forwardSlip, 1.0f);
    if (r > 1.0f) {
      d.skidding = true;
      wheel.m_skidInfo = static_cast<btScalar>(1.0f / r);
      const float slipF = std::max(d.forward.extremumSlip * rf, d.locked ? 1.0f : 0.0f);
      const float slipS = std::max(d.sidewaysSlip, d.sideways.extremumSlip * rs);
      const float kF = SafeDiv(d.forward.Limit(slipF), d.forward.Limit(0));
      const float kS = SafeDiv(d.sideways.Limit(slipS), d.sideways.Limit(0));
      longImp *= kF / r;
      latImp *= kS / r;
    }

    // Sideways pushes act lower (roll influence), as a real car's roll centre would.
    btVector3 latRel = rel;
    const btVector3 up = -wheel.m_raycastInfo.m_wheelDirectionWS;
    latRel -= up * (up.dot(rel) * (1.0f - static_cast<float>(wheel.m_rollInfluence)));
    pushes.push_back({heading * longImp, rel});
    pushes.push_back({axle * latImp, latRel});
  }
  for (int i = 0; i < pushes.size(); ++i) body.applyImpulse(pushes[i].impulse, pushes[i].at);
}

}  // namespace Engine::detail
