#pragma once

#include <optional>

class btBoxShape;
class btCollisionObject;
class btTransform;
class btVector3;

namespace Engine::detail {

// Whether a box or a capsule touches a lone sphere, box or capsule, worked out in closed form
// the way the narrow phase decides it (a touch at distance 0 counts); none for any other shape,
// which needs the narrow phase itself.
//
// A box is its inner box rounded by its margin, and a capsule is its core segment grown by its
// radius, as the convex pair test sees them.
std::optional<bool> BoxTouchesPrimitive(const btCollisionObject& object, const btBoxShape& box,
                                        const btTransform& pose);
// The capsule from `a` to `b` (its core segment) of `radius`.
std::optional<bool> CapsuleTouchesPrimitive(const btCollisionObject& object, const btVector3& a, const btVector3& b,
                                            float radius);

}  // namespace Engine::detail
