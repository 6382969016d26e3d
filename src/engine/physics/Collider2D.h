#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector2.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2Transform;

namespace Engine {

namespace detail {
template <class, class, class>
class PhysicsRegistry;
}  // namespace detail

class PhysicsWorld2D;
class Rigidbody2D;

// A shape in the x-y plane, on Box2D. Like the 3D colliders: enabled ones on active objects are
// in the world's PhysicsWorld2D, moving with a Rigidbody2D on their object or an ancestor, or
// static otherwise; the object's layer filters them and its lossy x-y scale scales them.
class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  const Vector2& Offset() const { return offset_; }
  void SetOffset(const Vector2& offset);
  Rigidbody2D* AttachedRigidbody() const;
  // World box around the shape (z is the object's, with no depth).
  Bounds GetBounds() const;
  bool OverlapPoint(const Vector2& point) const;

 protected:
  Collider2D() = default;
  void OnEnable() override;
  void OnDisable() override;
  // Shapes in the body's frame: `local` places the collider (its offset not yet applied).
  virtual void CreateShapes(std::vector<std::unique_ptr<b2Shape>>& out, const b2Transform& local,
                            const Vector2& scale) const = 0;
  void ShapeChanged();

 private:
  friend class PhysicsWorld2D;
  template <class, class, class>
  friend class detail::PhysicsRegistry;
  friend class Rigidbody2D;
  PhysicsWorld2D* physics_ = nullptr;
  b2Body* ownBody_ = nullptr;  // a static body of its own when no Rigidbody2D carries it
  Rigidbody2D* body_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  int32_t registryIndex_ = -1;
  int32_t seenLayer_ = -1;
  uint64_t seenVersion_ = ~0ull;
  bool isTrigger_ = false;
  bool queued_ = false;
  Vector2 offset_;
};

enum class CapsuleDirection2D : uint8_t { Vertical = 0, Horizontal = 1 };

class BoxCollider2D : public Collider2D {
 public:
  const Vector2& Size() const { return size_; }
  void SetSize(const Vector2& size);

 protected:
  void CreateShapes(std::vector<std::unique_ptr<b2Shape>>& out, const b2Transform& local,
                    const Vector2& scale) const override;

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void CreateShapes(std::vector<std::unique_ptr<b2Shape>>& out, const b2Transform& local,
                    const Vector2& scale) const override;

 private:
  float radius_ = 0.5f;
};

// A box with round ends: `size` is the full extent, the ends along `direction`.
class CapsuleCollider2D : public Collider2D {
 public:
  const Vector2& Size() const { return size_; }
  void SetSize(const Vector2& size);
  CapsuleDirection2D Direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

 protected:
  void CreateShapes(std::vector<std::unique_ptr<b2Shape>>& out, const b2Transform& local,
                    const Vector2& scale) const override;

 private:
  Vector2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace Engine
