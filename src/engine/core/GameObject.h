#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/SmallBlocks.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class World;
namespace detail {
struct ClonePlan;
}

// A named object in a scene with a transform and an ordered list of components.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  // Creates an object in the world's active scene (or `scene`), active, at the origin.
  static GameObject* Create(std::string name = "GameObject", Scene* scene = nullptr);
  static GameObject* Create(World& world, std::string name = "GameObject", Scene* scene = nullptr);
  // An inactive object under `parent` (in its scene) or a root of `scene`, for a copy about to be
  // filled in: the same as Create, SetActive(false) and SetParent(parent, false) in turn.
  static GameObject* CreateInactive(World& world, std::string name, Scene& scene, Transform* parent);

  World& GetWorld() const { return *world_; }
  Scene* GetScene() const { return scene_; }
  Transform& GetTransform() { return *transform_; }
  const Transform& GetTransform() const { return *transform_; }

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int32_t Layer() const { return layer_; }
  void SetLayer(int32_t layer);  // 0..31; anything else is a fault
  void SetLayerRecursively(int32_t layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>)
      component->Behaviour::emptyHooks_ = Behaviour::InheritedEmptyHooks<T>();
    return static_cast<T*>(Attach(std::move(component)));
  }
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      // Behaviour kinds are looked for among behaviours only: the other components cost no cast.
      if constexpr (std::is_base_of_v<Behaviour, T>)
        if (!c->AsBehaviour()) continue;
      if (auto* t = ComponentAs<T>(c.get()); t && !IsGone(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if constexpr (std::is_base_of_v<Behaviour, T>)
        if (!c->AsBehaviour()) continue;
      if (auto* t = ComponentAs<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Its list takes its room from the small-block lists, as the objects themselves do.
  using ComponentList = std::vector<std::unique_ptr<Component>, detail::SmallAllocator<std::unique_ptr<Component>>>;
  const ComponentList& Components() const { return components_; }
  // Removes a component at once (its OnDisable and OnDestroy run first). Not the transform.
  void RemoveComponent(Component* component);

  // Bumped whenever this object gains or loses a component, or its transform gains, loses or
  // reorders a child: what was gathered about the object's shape is stale once it moves.
  uint32_t StructureVersion() const { return structureVersion_; }
  // Room for `count` components (the transform included) before the list grows again.
  void ReserveComponents(size_t count) { components_.reserve(count); }
  // Where Instantiate keeps what it gathered to copy this object's tree (engine use only).
  std::shared_ptr<detail::ClonePlan>& ClonePlanSlot() const { return clonePlan_; }

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  // A new object with its transform, adopted by `scene` but in no root list nor under a parent.
  static GameObject* Make(World& world, std::string name, Scene& scene);
  GameObject(World& world, std::string name);
  Component* Attach(std::unique_ptr<Component> component);
  static bool IsGone(const Component* c);
  void RefreshActiveInHierarchy(bool parentActive);
  void ActivateComponents();
  void DeactivateComponents();

  World* world_;
  Scene* scene_ = nullptr;
  size_t sceneIndex_ = 0;   // slot in the scene's object list
  int32_t rootIndex_ = -1;  // slot in the scene's root list while a root
  Transform* transform_ = nullptr;
  ComponentList components_;
  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;  // Destroy was called: gone at the end of the frame
  uint32_t structureVersion_ = 0;
  mutable std::shared_ptr<detail::ClonePlan> clonePlan_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->Children())
    if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->Children())
    for (T* t : child->GetGameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->Parent()) {
    const GameObject& go = t->GetGameObject();
    if (!includeInactive && !go.activeInHierarchy_) continue;
    if (T* c = go.GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace Engine
