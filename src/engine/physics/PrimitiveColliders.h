#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

// An axis-aligned box in the object's frame.
class BoxCollider : public Collider {
 public:
  const Vector3& Center() const { return center_; }
  const Vector3& Size() const { return size_; }
  void SetCenter(const Vector3& center);
  void SetSize(const Vector3& size);
  void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const override;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool onDynamicBody,
                                                btTransform& local) const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one;
};

// A sphere; the largest axis of the lossy scale scales its radius.
class SphereCollider : public Collider {
 public:
  const Vector3& Center() const { return center_; }
  float Radius() const { return radius_; }
  void SetCenter(const Vector3& center);
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool onDynamicBody,
                                                btTransform& local) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

// A capsule along one axis of the object; `height` is end to end, caps included.
class CapsuleCollider : public Collider {
 public:
  // The shape as a template gives it; read and copied while the object is inactive.
  template <class V>
  void Fields(V& v) {
    v("center", center_);
    v("radius", radius_);
    v("height", height_);
    v("direction", direction_);
  }

  const Vector3& Center() const { return center_; }
  float Radius() const { return radius_; }
  float Height() const { return height_; }
  CapsuleDirection Direction() const { return direction_; }
  void SetCenter(const Vector3& center);
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(CapsuleDirection direction);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale, bool onDynamicBody,
                                                btTransform& local) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace Engine
