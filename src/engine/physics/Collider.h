#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Bounds.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace Engine {

namespace detail {
template <class, class, class>
class PhysicsRegistry;
}  // namespace detail

class PhysicsWorld;
class Rigidbody;

// A collision shape on a game object. Enabled colliders on active objects are in their world's
// PhysicsWorld; one with a Rigidbody on its object or an ancestor moves with that body, any other
// is static (moving its transform moves it). The object's layer decides what it meets and which
// queries see it; its lossy scale scales the shape. Shape changes take effect before the next
// physics step or query.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // The body this collider moves with, or null when it is static.
  Rigidbody* AttachedRigidbody() const;
  // World-space box around the shape (centred on the object when not in a world).
  Bounds GetBounds() const;
  // A ray against this collider alone.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  // World-space triangles of the shape's solid surface, for navigation baking.
  virtual void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const;
  bool InPhysicsWorld() const { return physics_ != nullptr; }
  // A word the collider carries for the code that owns its object, so a query hit reaches that
  // code's own record without a look-up of its own, with a mark that code checks before it trusts
  // the word; the engine never reads either (null and 0 until set).
  void* OwnerSlot() const { return ownerSlot_; }
  uint64_t OwnerMark() const { return ownerMark_; }
  void SetOwnerSlot(void* slot, uint64_t mark) {
    ownerSlot_ = slot;
    ownerMark_ = mark;
  }

 protected:
  Collider();
  void OnEnable() override;
  void OnDisable() override;

  // The shape for the given (absolute) lossy scale and its pose within the object's frame
  // (centre offset, axis turn). `onDynamicBody` asks for a shape a moving body can carry.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool onDynamicBody,
                                                        btTransform& local) const = 0;
  // Call after changing what CreateShape depends on.
  void ShapeChanged();
  virtual bool IsCharacterController() const { return false; }
  // The shape's pose in world space (valid while in a world).
  btTransform ShapeWorldPose() const;

 private:
  friend class PhysicsWorld;
  template <class, class, class>
  friend class detail::PhysicsRegistry;
  friend class Rigidbody;
  friend class CharacterController;

  void* ownerSlot_ = nullptr;
  uint64_t ownerMark_ = 0;
  PhysicsWorld* physics_ = nullptr;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;  // own object: static, trigger on a body, or controller
  std::unique_ptr<btTransform> localPose_;
  std::unique_ptr<btTransform> bodyLocal_;  // pose within the body's compound (solid, attached)
  Vector3 shapeScale_;
  Rigidbody* body_ = nullptr;
  int32_t childIndex_ = -1;
  int32_t registryIndex_ = -1;
  int32_t seenLayer_ = -1;
  uint64_t seenVersion_ = ~0ull;
  bool isTrigger_ = false;
  bool shapeDirty_ = true;
  bool queued_ = false;
  bool builtDynamic_ = false;
};

}  // namespace Engine
