/*
 * Keeps the tree of transforms and converts between local and world space. Only the local pose is
 * stored; world values are worked out on each call by walking up the parents, and world setters
 * turn their value into a local one first. Changes to the pose or the parent end in Touch, which
 * marks the whole subtree as moved. Objects without a parent are listed as roots by their scene,
 * so reparenting has to keep the child lists and the root lists in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse parenting a transform to itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  // A child is listed once; the oldest children, which tend to go first, are found at once.
  auto& siblings = parent_->children_;
  if (auto it = std::find(siblings.begin(), siblings.end(), this); it != siblings.end()) siblings.erase(it);
  // Must come before `parent_` is cleared, as the old parent is the one whose structure changed.
  ++parent_->GetGameObject().structureVersion_;
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  GameObject& go = GetGameObject();
  // The world pose is only needed to keep it.
  Vector3 worldPos, worldScale;
  Quaternion worldRot;
  // Read before any link changes, since these walk the old parent chain.
  if (worldPositionStays) {
    worldPos = Position();
    worldRot = Rotation();
    worldScale = LossyScale();
  }

  Scene* oldScene = go.scene_;
  if (parent_) {
    DetachFromParent();
  } else if (oldScene) {
    oldScene->RemoveRoot(&go);
  }
  parent_ = parent;
  // With no new parent the object stays in its old scene and becomes a root there.
  Scene* newScene = parent ? parent->GetGameObject().scene_ : oldScene;
  if (parent) {
    parent->children_.push_back(this);
    ++parent->GetGameObject().structureVersion_;
  } else if (newScene) {
    newScene->AddRoot(&go);
  }
  if (newScene != oldScene && oldScene && newScene) {
    // The whole subtree moves to the parent's scene.
    std::vector<GameObject*> subtree;
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      subtree.push_back(&t->GetGameObject());
      for (Transform* c : t->children_) stack.push_back(c);
    }
    // Ownership passes object by object, after the walk has finished listing the subtree.
    for (GameObject* g : subtree) newScene->Adopt(oldScene->Release(g));
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Scale is divided by the parent's per axis: world scale 6 under a parent scaled 2 gives local
    // 3. Where the parent's scale is 0 the world scale itself becomes the local one.
    const Vector3 ps = parent ? parent->LossyScale() : Vector3::one;
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    SetLocalScale(Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)));
  }
  // Needed even when the local pose is kept, because the new parent may change the world pose.
  Touch();
  // Without a parent, nothing above can switch the object off, so true is passed.
  go.RefreshActiveInHierarchy(parent ? parent->GetGameObject().ActiveInHierarchy() : true);
}

int32_t Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int32_t>(it - parent_->children_.begin());
  }
  const Scene* scene = GetGameObject().GetScene();
  if (!scene) return 0;
  const auto& roots = scene->RootObjects();
  auto it = std::find(roots.begin(), roots.end(), &GetGameObject());
  return static_cast<int32_t>(it - roots.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
  if (parent_) {
    auto& v = parent_->children_;
    // Taken out first, so the index counts positions among the other siblings: in [a, b, c],
    // moving a to 1 gives [b, a, c].
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(v.size()));
    v.insert(v.begin() + index, this);
    ++parent_->GetGameObject().structureVersion_;
  } else if (Scene* scene = GetGameObject().GetScene()) {
    scene->RemoveRoot(&GetGameObject());
    scene->AddRoot(&GetGameObject(), index);
  }
}

// Under a parent the huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Each round matches one name and steps down: "Body/Arm" finds Body, then looks for "Arm" among
// its children. The first child with a matching name is taken and later namesakes are not tried.
// An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_) {
      if (c->GetGameObject().Name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(t);
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match can
// win over a shallower one. This transform's own name is not tested.
Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->GetGameObject().Name() == name) return c;
    if (Transform* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

// Recurses because a change here moves every descendant in the world; the cost grows with the
// subtree's size.
void Transform::Touch() {
  ++version_;
  hasChanged_ = true;
  if (!watches_.Empty()) watches_.Notify();
  for (Transform* c : children_) c->Touch();
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(const Quaternion& r) {
  // Normalised so that repeated multiplication, as in Rotate, does not let the length drift.
  localRotation_ = r.normalized();
  Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Touch();
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

// Multiplies scales per axis up the chain and ignores rotations between them, so it is only
// approximate under rotated, unevenly scaled parents.
Vector3 Transform::LossyScale() const {
  if (!parent_) return localScale_;
  return Vector3::Scale(parent_->LossyScale(), localScale_);
}

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(const Quaternion& r) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
  SetPosition(p);
  SetRotation(r);
}

// Scales, rotates, then moves, and hands the result to the parent. With scale 2, no rotation and
// position x = 5, local x = 1 becomes 7.
Vector3 Transform::TransformPoint(const Vector3& local) const {
  Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost ancestor first: 7 - 5 = 2, and 2 / 2 = 1. An axis
// scaled to 0 yields 0 instead of dividing by zero.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  const Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (p - localPosition_);
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return Vector3(div(unrotated.x, localScale_.x), div(unrotated.y, localScale_.y), div(unrotated.z, localScale_.z));
}

// Like TransformPoint but without positions, as a vector has no place.
Vector3 Transform::TransformVector(const Vector3& local) const {
  Vector3 v = localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
  const Vector3 v = parent_ ? parent_->InverseTransformVector(world) : world;
  const Vector3 unrotated = Quaternion::Inverse(localRotation_) * v;
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return Vector3(div(unrotated.x, localScale_.x), div(unrotated.y, localScale_.y), div(unrotated.z, localScale_.z));
}

void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
  // A local delta is rotated but not scaled, so its length is in world units.
  SetPosition(Position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
  const Quaternion q = Quaternion::Euler(eulerDegrees);
  if (inWorldSpace) {
    // Multiplying on the left turns about the world axes; on the right, below, about the object's
    // own.
    SetRotation(q * Rotation());
  } else {
    SetLocalRotation(localRotation_ * q);
  }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 dir = worldPoint - Position();
  // A point within about 1e-6 units gives no usable direction, so the rotation is left alone.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

uint64_t Transform::Version() const { return version_; }

}  // namespace Engine
