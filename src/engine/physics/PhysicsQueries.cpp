// Ray, sweep and overlap queries of PhysicsWorld. Results go into the caller's buffer; when a
// query finds more than it holds, the nearest are kept.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSink.h"
#include "engine/physics/NearestHits.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsSort.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereTouch.h"
#include "engine/physics/VolumeTouch.h"

namespace Engine {

using detail::FromBt;
using detail::ObjectKind;
using detail::ToBt;

namespace {

// Far enough for any map, near enough to keep single-precision sweeps sane.
constexpr float kLongestQuery = 1e5f;

float QueryLength(float maxDistance) { return std::min(maxDistance, kLongestQuery); }

using HitSink = detail::NearestHits<RaycastHit>;

}  // namespace

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

bool PhysicsWorld::QueryAccepts(const Collider& c, int32_t layerMask, QueryTriggerInteraction triggers) const {
  // The collider and its object are read only when the query's settings need them: each is a
  // cache miss per collider a query looks into.
  if (!HitsTriggers(triggers) && c.isTrigger_) return false;
  return layerMask == LayerMasks::AllLayers || LayerMasks::Contains(layerMask, c.GetGameObject().Layer());
}

namespace {

// Objects a query may look into: our colliders on the mask's layers (a body's children are
// checked one by one when hit).
struct QueryFilter {
  const PhysicsWorld* world;
  int32_t layerMask;
  QueryTriggerInteraction triggers;
  const btCollisionObject* skip = nullptr;
};

bool MayHit(const PhysicsWorld& w, const QueryFilter& f, const btCollisionObject* o) {
  if (o == f.skip) return false;
  switch (static_cast<ObjectKind>(o->getUserIndex())) {
    case ObjectKind::Collider:
      return w.QueryAccepts(*static_cast<const Collider*>(o->getUserPointer()), f.layerMask, f.triggers);
    case ObjectKind::Body: return true;
    case ObjectKind::Foreign: break;
  }
  return false;
}

struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(const PhysicsWorld& w, QueryFilter f, btVector3 from, btVector3 to, float length, HitSink& sink,
               bool closestOnly)
      : world(w), filter(f), from(from), to(to), length(length), sink(sink), closestOnly(closestOnly) {
    // Bullet's default ray test against convex shapes loses precision on large boxes (a ground
    // tile hundreds of metres wide); the GJK cast is exact.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayHit(world, filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const bool single = r.m_collisionObject->getUserIndex() == static_cast<int>(ObjectKind::Collider);
    Collider* c = detail::ColliderOf(r.m_collisionObject, single ? -1 : child);
    if (!c || !world.QueryAccepts(*c, filter.layerMask, filter.triggers)) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    h.collider = c;
    h.point = FromBt(from.lerp(to, r.m_hitFraction));
    h.normal = FromBt(n).normalized();
    h.distance = static_cast<float>(r.m_hitFraction) * length;
    h.triangleIndex = single ? child : -1;
    sink.Add(h);
    m_collisionObject = r.m_collisionObject;
    if (closestOnly) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }

  const PhysicsWorld& world;
  QueryFilter filter;
  btVector3 from, to;
  float length;
  HitSink& sink;
  bool closestOnly;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const PhysicsWorld& w, QueryFilter f, float length, HitSink& sink)
      : world(w), filter(f), length(length), sink(sink) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayHit(world, filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const bool single = r.m_hitCollisionObject->getUserIndex() == static_cast<int>(ObjectKind::Collider);
    Collider* c = detail::ColliderOf(r.m_hitCollisionObject, single ? -1 : child);
    if (!c || !world.QueryAccepts(*c, filter.layerMask, filter.triggers)) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    h.collider = c;
    h.point = FromBt(r.m_hitPointLocal);
    h.normal = FromBt(n).normalized();
    h.distance = static_cast<float>(r.m_hitFraction) * length;
    h.triangleIndex = single ? child : -1;
    sink.Add(h);
    return m_closestHitFraction;
  }

  const PhysicsWorld& world;
  QueryFilter filter;
  float length;
  HitSink& sink;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const PhysicsWorld& w, QueryFilter f, const btCollisionObject* probe, std::span<Collider*> out)
      : world(w), filter(f), probe(probe), sink{out} {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != probe && MayHit(world, filter, o);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    const bool zeroIsProbe = w0->getCollisionObject() == probe;
    const btCollisionObject* o = zeroIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
    const int child = zeroIsProbe ? index1 : index0;
    if (cp.getDistance() > 0) return 0;
    const bool single = o->getUserIndex() == static_cast<int>(ObjectKind::Collider);
    Collider* c = detail::ColliderOf(o, single ? -1 : child);
    if (c && world.QueryAccepts(*c, filter.layerMask, filter.triggers)) sink.Add(c);
    return 0;
  }

  const PhysicsWorld& world;
  QueryFilter filter;
  const btCollisionObject* probe;
  detail::ColliderSink<Collider> sink;
};

// An overlap on the broadphase: the candidates come in the order the contact test would visit
// them, lone spheres, boxes and capsules are decided in closed form by `touch`, and only other
// shapes (bodies' compounds, meshes, terrain) go through the narrow phase, pair by pair.
template <class Touch>
struct IndexedOverlapCollector : btBroadphaseAabbCallback {
  IndexedOverlapCollector(btCollisionWorld& world, OverlapCollector& pairs, btCollisionObject& probe, Touch touch)
      : world(world), pairs(pairs), probe(probe), touch(touch) {}

  bool process(const btBroadphaseProxy* proxy) override {
    if (pairs.sink.Full()) return false;
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!pairs.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
    const bool single = o->getUserIndex() == static_cast<int>(ObjectKind::Collider);
    const std::optional<bool> touches = single ? touch(*o) : std::optional<bool>{};
    if (!touches) world.contactPairTest(&probe, o, pairs);
    else if (*touches) pairs.sink.Add(static_cast<Collider*>(o->getUserPointer()));
    return true;
  }

  btCollisionWorld& world;
  OverlapCollector& pairs;
  btCollisionObject& probe;
  Touch touch;
};

// The colliders `shape` at `pose` touches, through the broadphase and `touch`.
template <class Touch>
size_t IndexedOverlaps(PhysicsWorld& physics, btCollisionWorld& world, btCollisionObject& probe,
                       btCollisionShape& shape, const btTransform& pose, std::span<Collider*> results,
                       int32_t layerMask, QueryTriggerInteraction triggers, Touch touch) {
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCollector pairs(physics, {&physics, layerMask, triggers}, &probe, results);
  IndexedOverlapCollector<Touch> candidates(world, pairs, probe, touch);
  btVector3 aabbMin, aabbMax;
  shape.getAabb(pose, aabbMin, aabbMax);
  world.getBroadphase()->aabbTest(aabbMin, aabbMax, candidates);
  probe.setCollisionShape(nullptr);
  return pairs.sink.count;
}

// Where a ray from `from` to `to` (in the shape's frame) first meets a box of half extents
// `half` or a sphere, as a fraction of the ray, with the outward normal there. A ray starting
// inside reports a hit at once when it heads deeper in, as Bullet's cast does.
bool RayBox(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction, btVector3& normal) {
  const btVector3 d = to - from;
  btScalar enter = 0, exit = 1;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) {
      if (from[i] < -half[i] || from[i] > half[i]) return false;
      continue;
    }
    btScalar t0 = (-half[i] - from[i]) / d[i], t1 = (half[i] - from[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
    }
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  normal.setZero();
  if (enterAxis >= 0) {
    normal[enterAxis] = d[enterAxis] > 0 ? -1 : 1;
  } else {
    // Inside (or on the surface at the start): the nearest face's way out.
    int axis = 0;
    btScalar least = BT_LARGE_FLOAT;
    for (int i = 0; i < 3; ++i)
      if (const btScalar depth = half[i] - std::fabs(from[i]); depth < least) {
        least = depth;
        axis = i;
      }
    normal[axis] = from[axis] < 0 ? -1 : 1;
    if (normal.dot(d) >= 0) return false;
  }
  fraction = enter;
  return true;
}

bool RaySphere(const btVector3& from, const btVector3& to, btScalar radius, btScalar& fraction, btVector3& normal) {
  const btVector3 d = to - from;
  const btScalar a = d.length2();
  if (!(a > 0)) return false;
  const btScalar b = from.dot(d);
  const btScalar c = from.length2() - radius * radius;
  if (c <= 0) {
    // Inside: Bullet's cast reports a hit at once when the ray heads deeper in.
    if (b >= 0 || from.length2() == 0) return false;
    fraction = 0;
    normal = from.normalized();
    return true;
  }
  const btScalar disc = b * b - a * c;
  if (b >= 0 || disc < 0) return false;
  const btScalar t = (-b - std::sqrt(disc)) / a;
  if (t > 1) return false;
  fraction = std::max(btScalar(0), t);
  normal = (from + d * fraction).normalized();
  return true;
}

bool AllBoxes(const btCompoundShape& compound) {
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (compound.getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  return true;
}

// A compound of boxes (a body's colliders): each child as a box of its own, reported with its
// child index the way Bullet's compound test reports it.
void RayTestBoxes(const btTransform& fromT, const btTransform& toT, btCollisionObject* object,
                  const btCompoundShape& compound, btCollisionWorld::RayResultCallback& cb) {
  const btTransform& pose = object->getWorldTransform();
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    const btTransform childPose = pose * compound.getChildTransform(i);
    const btTransform toLocal = childPose.inverse();
    btScalar fraction = 0;
    btVector3 normal;
    const auto* box = static_cast<const btBoxShape*>(compound.getChildShape(i));
    if (!RayBox(toLocal * fromT.getOrigin(), toLocal * toT.getOrigin(), box->getHalfExtentsWithMargin(), fraction,
                normal) ||
        !(fraction < cb.m_closestHitFraction))
      continue;
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = -1;
    info.m_triangleIndex = i;
    btCollisionWorld::LocalRayResult r(object, &info, childPose.getBasis() * normal, fraction);
    cb.addSingleResult(r, true);
  }
}

// Bullet's ray test of a convex shape is an iterative cast that stops short of the surface and
// rounds a box's edges by its margin, so it misses rays clipping a corner; boxes and spheres
// (alone or as a body's compound of boxes) are tested exactly here instead, and everything else
// the way Bullet tests it.
void RayTestObject(const btTransform& fromT, const btTransform& toT, btCollisionObject* object,
                   btCollisionWorld::RayResultCallback& cb) {
  const btCollisionShape* shape = object->getCollisionShape();
  const int type = shape->getShapeType();
  if (type == COMPOUND_SHAPE_PROXYTYPE && AllBoxes(*static_cast<const btCompoundShape*>(shape))) {
    RayTestBoxes(fromT, toT, object, *static_cast<const btCompoundShape*>(shape), cb);
    return;
  }
  if (type != BOX_SHAPE_PROXYTYPE && type != SPHERE_SHAPE_PROXYTYPE) {
    btCollisionWorld::rayTestSingle(fromT, toT, object, shape, object->getWorldTransform(), cb);
    return;
  }
  const btTransform& pose = object->getWorldTransform();
  const btTransform toLocal = pose.inverse();
  const btVector3 from = toLocal * fromT.getOrigin(), to = toLocal * toT.getOrigin();
  btScalar fraction = 0;
  btVector3 normal;
  const bool hit =
      type == BOX_SHAPE_PROXYTYPE
          ? RayBox(from, to, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), fraction, normal)
          : RaySphere(from, to, static_cast<const btSphereShape*>(shape)->getRadius(), fraction, normal);
  if (!hit || !(fraction < cb.m_closestHitFraction)) return;
  btCollisionWorld::LocalRayResult r(object, nullptr, pose.getBasis() * normal, fraction);
  cb.addSingleResult(r, true);
}

// Starts loading what walking `node` reads: its children's boxes, or a leaf's proxy.
void Prefetch(const btDbvtNode* node) {
  if (node->isinternal()) {
    __builtin_prefetch(node->childs[0]);
    __builtin_prefetch(node->childs[1]);
  } else {
    __builtin_prefetch(node->data);
  }
}

// Starts loading a leaf's collision object, whose kind, owner, shape and pose a ray test reads
// here and there.
void PrefetchObject(const btDbvtNode* leaf) {
  const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const auto* bytes = reinterpret_cast<const char*>(object);
  for (size_t at = 0; at < sizeof(btCollisionObject); at += 64) __builtin_prefetch(bytes + at);
}

// Walks the broadphase trees nearest node first; once a callback that keeps only the closest hit
// has one, every node starting beyond it is skipped (Bullet's own walk tests each object whose
// box the whole ray touches).
void RayWalk(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& cb) {
  const btVector3 d = to - from;
  btVector3 inv;
  for (int i = 0; i < 3; ++i) inv[i] = d[i] == 0 ? BT_LARGE_FLOAT : 1 / d[i];
  // Where the ray enters a node's box, as a fraction of the ray; negative when it misses.
  const auto enter = [&](const btDbvtNode* n) -> btScalar {
    const btVector3& lo = n->volume.Mins();
    const btVector3& hi = n->volume.Maxs();
    btScalar in = 0, out = cb.m_closestHitFraction;
    for (int i = 0; i < 3; ++i) {
      btScalar t0 = (lo[i] - from[i]) * inv[i], t1 = (hi[i] - from[i]) * inv[i];
      if (t0 > t1) std::swap(t0, t1);
      in = std::max(in, t0);
      out = std::min(out, t1);
    }
    return in <= out ? in : btScalar(-1);
  };
  btTransform fromT = btTransform::getIdentity(), toT = btTransform::getIdentity();
  fromT.setOrigin(from);
  toT.setOrigin(to);
  struct Entry {
    const btDbvtNode* node;
    btScalar at;
  };
  thread_local std::vector<Entry> stack;
  stack.clear();
  for (const btDbvt& set : broadphase.m_sets)
    if (set.m_root)
      if (const btScalar at = enter(set.m_root); at >= 0) stack.push_back({set.m_root, at});
  while (!stack.empty()) {
    const Entry e = stack.back();
    stack.pop_back();
    if (e.at > cb.m_closestHitFraction) continue;
    // The next leaf's proxy was asked for when it was pushed: its object (what the filter and
    // the test read) is asked for now, one node ahead.
    if (!stack.empty() && stack.back().node->isleaf()) PrefetchObject(stack.back().node);
    if (e.node->isleaf()) {
      auto* proxy = static_cast<btBroadphaseProxy*>(e.node->data);
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (!cb.needsCollision(proxy)) continue;
      RayTestObject(fromT, toT, object, cb);
      if (cb.m_closestHitFraction == 0) return;
      continue;
    }
    const btDbvtNode* a = e.node->childs[0];
    const btDbvtNode* b = e.node->childs[1];
    btScalar ta = enter(a), tb = enter(b);
    if (ta >= 0 && tb >= 0 && tb < ta) {
      std::swap(a, b);
      std::swap(ta, tb);
    }
    // The nearer child is pushed last so it is walked first. The walk waits on memory more than
    // on arithmetic: what a pushed node will read when it is walked is fetched now.
    if (tb >= 0) {
      Prefetch(b);
      stack.push_back({b, tb});
    }
    if (ta >= 0) {
      Prefetch(a);
      stack.push_back({a, ta});
    }
  }
}

}  // namespace

size_t PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> hits,
                                     float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  const Vector3 dir = direction.normalized();
  if (hits.empty() || dir == Vector3::zero || !(maxDistance > 0)) return 0;
  if (autoSyncTransforms) SyncAll();
  else SyncDirty();
  const float length = QueryLength(maxDistance);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  HitSink sink{hits};
  RayCollector cb(*this, {this, layerMask, triggers}, from, to, length, sink, false);
  RayWalk(static_cast<const btDbvtBroadphase&>(*broadphase_), from, to, cb);
  SortByDistance(hits, sink.count);
  return sink.count;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int32_t layerMask, QueryTriggerInteraction triggers) {
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero || !(maxDistance > 0)) return false;
  if (autoSyncTransforms) SyncAll();
  else SyncDirty();
  const float length = QueryLength(maxDistance);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RaycastHit found;
  HitSink sink{{&found, 1}};
  RayCollector cb(*this, {this, layerMask, triggers}, from, to, length, sink, true);
  RayWalk(static_cast<const btDbvtBroadphase&>(*broadphase_), from, to, cb);
  if (sink.count == 0) return false;
  hit = found;
  return true;
}

bool PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int32_t layerMask,
                            QueryTriggerInteraction triggers) {
  const Vector3 d = end - start;
  return Raycast(start, d, hit, d.magnitude(), layerMask, triggers);
}

size_t PhysicsWorld::SweepAll(btConvexShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                              std::span<RaycastHit> hits, int32_t layerMask, QueryTriggerInteraction triggers) {
  const Vector3 dir = direction.normalized();
  if (hits.empty() || dir == Vector3::zero || !(maxDistance > 0)) return 0;
  if (autoSyncTransforms) SyncAll();
  else SyncDirty();
  HitSink sink{hits};
  // Bullet's sweeps miss what they start inside: those are hits at distance 0.
  if (overlapScratch_.size() < hits.size()) overlapScratch_.resize(hits.size());
  const btTransform start(btQuaternion::getIdentity(), ToBt(origin));
  const size_t touching = CollectOverlaps(shape, start, {overlapScratch_.data(), hits.size()}, layerMask, triggers);
  for (size_t i = 0; i < touching; ++i) {
    RaycastHit h;
    h.collider = overlapScratch_[i];
    h.point = origin;
    h.normal = -dir;
    h.distance = 0;
    sink.Add(h);
  }
  const float length = QueryLength(maxDistance);
  const btTransform end(btQuaternion::getIdentity(), ToBt(origin + dir * length));
  SweepCollector cb(*this, {this, layerMask, triggers}, length, sink);
  dynamics_->convexSweepTest(&shape, start, end, cb);
  SortByDistance(hits, sink.count);
  return sink.count;
}

size_t PhysicsWorld::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                        std::span<RaycastHit> hits, float maxDistance, int32_t layerMask,
                                        QueryTriggerInteraction triggers) {
  if (!(radius > 0)) return RaycastNonAlloc(origin, direction, hits, maxDistance, layerMask, triggers);
  btSphereShape sphere(radius);
  return SweepAll(sphere, origin, direction, maxDistance, hits, layerMask, triggers);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  // A sweep reports each collider once; the buffer keeps the nearest of them.
  RaycastHit found;
  if (SphereCastNonAlloc(origin, radius, direction, {&found, 1}, maxDistance, layerMask, triggers) == 0) return false;
  hit = found;
  return true;
}

size_t PhysicsWorld::CollectOverlaps(btCollisionShape& shape, const btTransform& pose, std::span<Collider*> results,
                                     int32_t layerMask, QueryTriggerInteraction triggers) {
  if (results.empty()) return 0;
  queryObject_->setCollisionShape(&shape);
  queryObject_->setWorldTransform(pose);
  OverlapCollector cb(*this, {this, layerMask, triggers}, queryObject_.get(), results);
  dynamics_->contactTest(queryObject_.get(), cb);
  queryObject_->setCollisionShape(nullptr);
  return cb.sink.count;
}

size_t PhysicsWorld::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                           int32_t layerMask, QueryTriggerInteraction triggers) {
  if (!(radius >= 0) || results.empty()) return 0;
  if (autoSyncTransforms) SyncAll();
  else SyncDirty();
  btSphereShape sphere(std::max(radius, 1e-4f));
  const btTransform pose(btQuaternion::getIdentity(), ToBt(position));
  const btScalar r = sphere.getRadius();
  return IndexedOverlaps(
      *this, *dynamics_, *queryObject_, sphere, pose, results, layerMask, triggers,
      [&](const btCollisionObject& o) { return detail::SphereTouchesPrimitive(o, pose.getOrigin(), r); });
}

size_t PhysicsWorld::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                        const Quaternion& orientation, int32_t layerMask,
                                        QueryTriggerInteraction triggers) {
  if (results.empty()) return 0;
  if (autoSyncTransforms) SyncAll();
  else SyncDirty();
  const Vector3 half =
      Vector3::Max(Vector3{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)},
                   Vector3{1e-4f, 1e-4f, 1e-4f});
  btBoxShape box(ToBt(half));
  box.setMargin(std::min({0.04f, half.x * 0.5f, half.y * 0.5f, half.z * 0.5f}));
  const btTransform pose = ToBt(center, orientation.normalized());
  return IndexedOverlaps(*this, *dynamics_, *queryObject_, box, pose, results, layerMask, triggers,
                         [&](const btCollisionObject& o) { return detail::BoxTouchesPrimitive(o, box, pose); });
}

size_t PhysicsWorld::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                            std::span<Collider*> results, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  if (!(radius > 0) || results.empty()) return 0;
  if (autoSyncTransforms) SyncAll();
  else SyncDirty();
  const Vector3 axis = point1 - point0;
  btCapsuleShape capsule(radius, axis.magnitude());
  const Quaternion turn = axis == Vector3::zero ? Quaternion::identity : Quaternion::FromToRotation(Vector3::up, axis);
  const btTransform pose = ToBt((point0 + point1) * 0.5f, turn);
  // The core segment as the shape has it (its height along the turned up axis).
  const btVector3 tip = pose.getBasis() * btVector3(0, capsule.getHalfHeight(), 0);
  const btVector3 a = pose.getOrigin() - tip, b = pose.getOrigin() + tip;
  return IndexedOverlaps(*this, *dynamics_, *queryObject_, capsule, pose, results, layerMask, triggers,
                         [&](const btCollisionObject& o) { return detail::CapsuleTouchesPrimitive(o, a, b, radius); });
}

bool PhysicsWorld::CheckSphere(const Vector3& position, float radius, int32_t layerMask,
                               QueryTriggerInteraction triggers) {
  Collider* one = nullptr;
  return OverlapSphereNonAlloc(position, radius, {&one, 1}, layerMask, triggers) > 0;
}

}  // namespace Engine
