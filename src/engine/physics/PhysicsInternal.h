#pragma once

// Shared by the physics module's sources; not for game code.

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector3.h"

class btCollisionObject;

namespace Engine {
class Collider;
}

namespace Engine::detail {

// What a Bullet object's user pointer holds (its user index says which).
enum class ObjectKind : int32_t { Foreign = 0, Collider = 1, Body = 2 };

// The collider behind a Bullet object and, for a body's compound, the child index.
Collider* ColliderOf(const btCollisionObject* object, int32_t childIndex);

// Adds one box (8 corners, bit 0 = +x, bit 1 = +y, bit 2 = +z) with faces wound outwards.
void AppendBox(const Vector3 (&corners)[8], std::vector<Vector3>& vertices, std::vector<int32_t>& indices);

}  // namespace Engine::detail
