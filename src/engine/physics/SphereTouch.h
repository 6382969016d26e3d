#pragma once

#include <optional>

class btCollisionObject;
class btVector3;

namespace Engine::detail {

// Whether a sphere touches a lone sphere, box or capsule, worked out in closed form with the
// shapes' margins as the narrow phase counts them (a touch at distance 0 counts); none for any
// other shape, which needs the narrow phase itself.
std::optional<bool> SphereTouchesPrimitive(const btCollisionObject& object, const btVector3& center, float radius);

}  // namespace Engine::detail
