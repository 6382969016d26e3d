#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class GameObject;
class Transform;
class Scene;

// Copies an object and its children (components through their registered copiers). The copy is
// made inactive, filled, placed, then activated, so its components wake with their state set.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace Engine
