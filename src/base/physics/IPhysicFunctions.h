#pragma once

#include <cstdint>

#include "engine/core/math/Vector3.h"

namespace Engine {
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace Engine

namespace Varkendel {

// Ray and overlap queries over result buffers made once, so per-frame queries allocate nothing.
// Every query fills the buffer from index 0 and returns how many results it wrote (at most the
// buffer's length); the getters read entry `index` of the last query, which a new query
// overwrites. PhysicFunctions answers on 3D maps, PhysicFunctions2D on 2D maps.
class IPhysicFunctions {
 public:
  virtual ~IPhysicFunctions() = default;

  // Hits nearest first.
  virtual int32_t Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, float distance,
                          int32_t layerMask) = 0;
  // The hits under a screen point: the camera ray in 3D (worldPosition2D zero), the world point
  // itself in 2D (worldPosition2D that point; distance unused).
  virtual int32_t RaycastPickObjects(const Engine::Camera& camera, const Engine::Vector3& screenPosition,
                                     int32_t layerMask, float distance, Engine::Vector3& worldPosition2D) = 0;
  // 3D: a downward ray of length `distance` starting `distance` / 2 above `position`. 2D: the
  // hits at the point itself.
  virtual int32_t RaycastDown(const Engine::Vector3& position, int32_t layerMask, float distance) = 0;
  virtual bool GetRaycastIsTrigger(int32_t index) const = 0;
  virtual Engine::Vector3 GetRaycastPoint(int32_t index) const = 0;
  virtual Engine::Vector3 GetRaycastNormal(int32_t index) const = 0;
  virtual float GetRaycastDistance(int32_t index) const = 0;
  // The hit body's transform (its rigid body's object when it has one).
  virtual Engine::Transform* GetRaycastTransform(int32_t index) const = 0;
  virtual Engine::Transform* GetRaycastColliderTransform(int32_t index) const = 0;
  virtual Engine::GameObject* GetRaycastObject(int32_t index) const = 0;
  virtual Engine::GameObject* GetRaycastColliderGameObject(int32_t index) const = 0;

  // Colliders overlapping the sphere (the circle at x, y in 2D); nearest first when `sort`,
  // else in the physics world's order.
  virtual int32_t OverlapObjects(const Engine::Vector3& position, float radius, int32_t layerMask, bool sort) = 0;
  // The scene object of overlap result `index`.
  virtual Engine::GameObject* GetOverlapObject(int32_t index) const = 0;
  // The 3D collider of overlap result `index`; null in 2D.
  virtual Engine::Collider* GetOverlapCollider(int32_t index) const = 0;
};

}  // namespace Varkendel
