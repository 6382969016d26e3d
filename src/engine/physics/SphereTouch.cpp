/*
 * Finds the point of a shape's core nearest to the sphere's centre and compares the squared
 * distance with the sum of the radii. Boxes and capsules are tested in their own frame, where
 * clamping coordinates yields that point.
 */
#include "engine/physics/SphereTouch.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace Engine::detail {

namespace {

// Comparing squares saves a root but needs a reach of at least 0, since squaring would hide the
// sign.
bool Within(const btVector3& offset, btScalar reach) { return offset.length2() <= reach * reach; }

// Boxes are rounded by their margin around the inner box, as the sphere-box test sees them.
bool TouchesBox(const btBoxShape& box, const btVector3& local, btScalar radius) {
  const btVector3& half = box.getHalfExtentsWithoutMargin();
  btVector3 closest = local;
  // With half extents of 1, a centre at (3, 0.5, 0) clamps to (1, 0.5, 0), 2 away. A centre inside
  // stays put, giving distance 0.
  for (int i = 0; i < 3; ++i) closest[i] = std::clamp(closest[i], -half[i], half[i]);
  return Within(local - closest, radius + box.getMargin());
}

// A capsule is its core segment along the up axis, grown by its margin (its radius).
bool TouchesCapsule(const btCapsuleShape& capsule, const btVector3& local, btScalar radius) {
  const int axis = capsule.getUpAxis();
  // Half the core segment's length, without the round caps.
  const btScalar h = capsule.getHalfHeight();
  btVector3 closest(0, 0, 0);
  closest[axis] = std::clamp(local[axis], -h, h);
  return Within(local - closest, radius + capsule.getMargin());
}

}  // namespace

std::optional<bool> SphereTouchesPrimitive(const btCollisionObject& object, const btVector3& center, float radius) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (!shape) return std::nullopt;
  const btTransform& pose = object.getWorldTransform();
  switch (shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      return Within(center - pose.getOrigin(), radius + static_cast<const btSphereShape*>(shape)->getRadius());
    // The pose has no scale, so distances are the same in the box's frame.
    case BOX_SHAPE_PROXYTYPE: return TouchesBox(*static_cast<const btBoxShape*>(shape), pose.invXform(center), radius);
    case CAPSULE_SHAPE_PROXYTYPE:
      return TouchesCapsule(*static_cast<const btCapsuleShape*>(shape), pose.invXform(center), radius);
    default: return std::nullopt;
  }
}

}  // namespace Engine::detail
