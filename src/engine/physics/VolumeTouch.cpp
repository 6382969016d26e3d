#include "engine/physics/VolumeTouch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace Engine::detail {

namespace {

// The core segment of a capsule object, in world space.
struct Segment {
  btVector3 a, b;
};

Segment CoreOf(const btCapsuleShape& capsule, const btTransform& pose) {
  btVector3 tip(0, 0, 0);
  tip[capsule.getUpAxis()] = capsule.getHalfHeight();
  return {pose * -tip, pose * tip};
}

btScalar PointSegmentDistance2(const btVector3& p, const Segment& s) {
  const btVector3 d = s.b - s.a;
  const btScalar len2 = d.length2();
  const btScalar t = len2 > 0 ? std::clamp((p - s.a).dot(d) / len2, btScalar(0), btScalar(1)) : btScalar(0);
  return (p - (s.a + d * t)).length2();
}

// The closest points of two segments (clamped to both), as their squared distance.
btScalar SegmentSegmentDistance2(const Segment& p, const Segment& q) {
  const btVector3 d1 = p.b - p.a, d2 = q.b - q.a, r = p.a - q.a;
  const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
  btScalar s = 0, t = 0;
  if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length2();
  if (a <= SIMD_EPSILON) {
    t = std::clamp(f / e, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (e <= SIMD_EPSILON) {
      s = std::clamp(-c / a, btScalar(0), btScalar(1));
    } else {
      const btScalar b = d1.dot(d2), denom = a * e - b * b;
      s = denom > 0 ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : btScalar(0);
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((p.a + d1 * s) - (q.a + d2 * t)).length2();
}

// Squared distance from a point to the box of half extents `half` round the origin.
btScalar PointBoxDistance2(const btVector3& p, const btVector3& half) {
  btScalar d2 = 0;
  for (int i = 0; i < 3; ++i) {
    const btScalar out = std::fabs(p[i]) - half[i];
    if (out > 0) d2 += out * out;
  }
  return d2;
}

// Squared distance from a segment (in the box's frame) to the box of half extents `half` round
// the origin. Between the points where the segment crosses a face's plane the distance squared
// is one quadratic; its least value on each such piece is exact.
btScalar SegmentBoxDistance2(const Segment& s, const btVector3& half) {
  const btVector3 d = s.b - s.a;
  std::array<btScalar, 8> cuts{};
  size_t n = 0;
  cuts[n++] = 0;
  cuts[n++] = 1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (const btScalar plane : {-half[i], half[i]})
      if (const btScalar t = (plane - s.a[i]) / d[i]; t > 0 && t < 1) cuts[n++] = t;
  }
  std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(n));
  btScalar best = PointBoxDistance2(s.a, half);
  for (size_t k = 0; k + 1 < n; ++k) {
    const btScalar t0 = cuts[k], t1 = cuts[k + 1];
    if (!(t1 > t0)) continue;
    // On this piece each axis is below, inside or above its slab throughout: the distance
    // squared is the sum of (a + t d - bound)^2 over the axes outside.
    const btVector3 mid = s.a + d * ((t0 + t1) * btScalar(0.5));
    btScalar qa = 0, qb = 0;
    bool outside = false;
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(mid[i]) <= half[i]) continue;
      outside = true;
      const btScalar bound = mid[i] > 0 ? half[i] : -half[i];
      qa += d[i] * d[i];
      qb += d[i] * (s.a[i] - bound);
    }
    if (!outside) return 0;  // the segment runs through the box
    const btScalar t = qa > 0 ? std::clamp(-qb / qa, t0, t1) : t0;
    best = std::min({best, PointBoxDistance2(s.a + d * t, half), PointBoxDistance2(s.a + d * t1, half)});
  }
  return best;
}

bool Within(btScalar distance2, btScalar reach) { return distance2 <= reach * reach; }

// Two boxes, by their separating axes: the faces of each and the cross of every edge pair.
bool BoxesOverlap(const btVector3& halfA, const btTransform& poseA, const btVector3& halfB, const btTransform& poseB) {
  const btMatrix3x3& ra = poseA.getBasis();
  const btMatrix3x3& rb = poseB.getBasis();
  const btVector3 between = poseB.getOrigin() - poseA.getOrigin();
  std::array<btVector3, 15> axes;
  size_t n = 0;
  for (int i = 0; i < 3; ++i) axes[n++] = ra.getColumn(i);
  for (int i = 0; i < 3; ++i) axes[n++] = rb.getColumn(i);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const btVector3 axis = ra.getColumn(i).cross(rb.getColumn(j));
      if (axis.length2() > 1e-10f) axes[n++] = axis.normalized();
    }
  for (size_t k = 0; k < n; ++k) {
    const btVector3& axis = axes[k];
    btScalar reach = 0;
    for (int i = 0; i < 3; ++i)
      reach += halfA[i] * std::fabs(ra.getColumn(i).dot(axis)) + halfB[i] * std::fabs(rb.getColumn(i).dot(axis));
    if (std::fabs(between.dot(axis)) > reach) return false;
  }
  return true;
}

// The least squared distance from any edge of box A (in B's frame, by `aToB`) to box B.
btScalar EdgesToBoxDistance2(const btVector3& halfA, const btTransform& aToB, const btVector3& halfB) {
  btScalar best = BT_LARGE_FLOAT;
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (const btScalar su : {-1.0f, 1.0f})
      for (const btScalar sv : {-1.0f, 1.0f}) {
        btVector3 a(0, 0, 0);
        a[u] = su * halfA[u];
        a[v] = sv * halfA[v];
        btVector3 b = a;
        a[axis] = -halfA[axis];
        b[axis] = halfA[axis];
        best = std::min(best, SegmentBoxDistance2({aToB * a, aToB * b}, halfB));
      }
  }
  return best;
}

// Two boxes rounded by their margins: their inner boxes overlap, or the closest points of two
// apart lie on an edge of one of them.
bool RoundedBoxesTouch(const btVector3& innerA, const btTransform& poseA, btScalar marginA, const btVector3& innerB,
                       const btTransform& poseB, btScalar marginB) {
  if (BoxesOverlap(innerA, poseA, innerB, poseB)) return true;
  const btScalar reach = marginA + marginB;
  const btTransform aToB = poseB.inverseTimes(poseA);
  return Within(EdgesToBoxDistance2(innerA, aToB, innerB), reach) ||
         Within(EdgesToBoxDistance2(innerB, aToB.inverse(), innerA), reach);
}

}  // namespace

std::optional<bool> BoxTouchesPrimitive(const btCollisionObject& object, const btBoxShape& box,
                                        const btTransform& pose) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (!shape) return std::nullopt;
  const btTransform& other = object.getWorldTransform();
  const btVector3& inner = box.getHalfExtentsWithoutMargin();
  switch (shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      return Within(PointBoxDistance2(pose.invXform(other.getOrigin()), inner),
                    static_cast<const btSphereShape*>(shape)->getRadius() + box.getMargin());
    case BOX_SHAPE_PROXYTYPE: {
      const auto& target = *static_cast<const btBoxShape*>(shape);
      return RoundedBoxesTouch(inner, pose, box.getMargin(), target.getHalfExtentsWithoutMargin(), other,
                               target.getMargin());
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = *static_cast<const btCapsuleShape*>(shape);
      const Segment core = CoreOf(capsule, other);
      return Within(SegmentBoxDistance2({pose.invXform(core.a), pose.invXform(core.b)}, inner),
                    capsule.getMargin() + box.getMargin());
    }
    default: return std::nullopt;
  }
}

std::optional<bool> CapsuleTouchesPrimitive(const btCollisionObject& object, const btVector3& a, const btVector3& b,
                                            float radius) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (!shape) return std::nullopt;
  const btTransform& other = object.getWorldTransform();
  const Segment core{a, b};
  switch (shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      return Within(PointSegmentDistance2(other.getOrigin(), core),
                    radius + static_cast<const btSphereShape*>(shape)->getRadius());
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = *static_cast<const btBoxShape*>(shape);
      return Within(SegmentBoxDistance2({other.invXform(a), other.invXform(b)}, box.getHalfExtentsWithoutMargin()),
                    radius + box.getMargin());
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = *static_cast<const btCapsuleShape*>(shape);
      return Within(SegmentSegmentDistance2(core, CoreOf(capsule, other)), radius + capsule.getMargin());
    }
    default: return std::nullopt;
  }
}

}  // namespace Engine::detail
