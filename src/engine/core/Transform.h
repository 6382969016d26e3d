#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ChangeWatch.h"
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

// Position, rotation and scale of a game object within its parent's space.
class Transform : public Component {
 public:
  Transform* Parent() const { return parent_; }
  Transform& Root();
  // Keeps the world pose by default; with worldPositionStays false keeps the local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Transform*>& Children() const { return children_; }
  int32_t GetSiblingIndex() const;
  void SetSiblingIndex(int32_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;
  // A direct child by name, or a path of names below this one ("Body/Arm/Hand").
  Transform* Find(std::string_view path) const;
  Transform* FindDeep(std::string_view name) const;

  const Vector3& LocalPosition() const { return localPosition_; }
  const Quaternion& LocalRotation() const { return localRotation_; }
  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& r);
  void SetLocalScale(const Vector3& s);
  Vector3 LocalEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 LossyScale() const;
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& r);
  void SetPositionAndRotation(const Vector3& p, const Quaternion& r);
  Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }

  Vector3 Forward() const { return Rotation() * Vector3::forward; }
  Vector3 Right() const { return Rotation() * Vector3::right; }
  Vector3 Up() const { return Rotation() * Vector3::up; }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(Rotation()) * world; }
  Vector3 TransformVector(const Vector3& local) const;
  Vector3 InverseTransformVector(const Vector3& world) const;

  void Translate(const Vector3& delta, bool inWorldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up);

  // Bumped on every change of this transform or an ancestor; lets physics and sync notice moves.
  uint64_t Version() const;
  bool HasChanged() const { return hasChanged_; }
  void SetHasChanged(bool v) { hasChanged_ = v; }
  // `watch` is told of every change of this transform or an ancestor, as Version counts them.
  void Watch(ChangeWatch& watch) { watches_.Attach(watch); }

 private:
  friend class GameObject;
  friend class World;
  void Touch();
  void DetachFromParent();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_ = Vector3::zero;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  uint64_t version_ = 0;
  bool hasChanged_ = true;
  ChangeWatchList watches_;
};

}  // namespace Engine
