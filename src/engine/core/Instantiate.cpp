#include "engine/core/Instantiate.h"

#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefRemap.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct CopiedComponent {
  const ComponentTypes::Entry* entry;
  const Component* from;
  Component* to;
};

// What one copy gathers while it walks the original tree.
struct CloneState {
  RefRemap map;
  std::vector<CopiedComponent> components;
  std::unordered_set<const GameObject*> copies;  // made by this walk: never copied again
};

// Builds an inactive copy of `from` (and its subtree) under `parent` in `scene`.
GameObject* CloneTree(const GameObject& from, Transform* parent, Scene& scene, CloneState& state) {
  World& world = scene.GetWorld();
  GameObject* copy = GameObject::Create(world, from.Name(), &scene);
  copy->SetActive(false);
  copy->SetTag(from.Tag());
  copy->SetLayer(from.Layer());
  state.copies.insert(copy);
  Transform& t = copy->GetTransform();
  state.map.Add(from, *copy);
  state.map.Add(from.GetTransform(), t);
  if (parent) t.SetParent(parent, false);
  t.SetLocalPosition(from.GetTransform().LocalPosition());
  t.SetLocalRotation(from.GetTransform().LocalRotation());
  t.SetLocalScale(from.GetTransform().LocalScale());
  for (const auto& c : from.Components()) {
    if (dynamic_cast<const Transform*>(c.get())) continue;
    const ComponentTypes::Entry* entry = ComponentTypes::Find(std::type_index(typeid(*c)));
    if (!entry) {
      Log::Error("Instantiate: component " + c->TypeName() + " on '" + from.Name() + "' is not registered; not copied");
      continue;
    }
    Component* made = copy->AddComponent(entry->create());
    if (entry->copy) entry->copy(*c, *made);
    if (const Behaviour* b = c->AsBehaviour(); b && made->AsBehaviour()) made->AsBehaviour()->SetEnabled(b->Enabled());
    state.map.Add(*c, *made);
    state.components.push_back({entry, c.get(), made});
  }
  // A snapshot: a copy placed under one of the original's own objects joins these lists.
  const std::vector<Transform*> children = from.GetTransform().Children();
  for (Transform* child : children) {
    if (state.copies.count(&child->GetGameObject())) continue;
    GameObject* cc = CloneTree(child->GetGameObject(), &t, scene, state);
    cc->SetActive(child->GetGameObject().ActiveSelf());
  }
  return copy;
}

// Copies the tree, then points every copied reference into the original tree at the copy, all
// while the copy is still inactive: its components wake already referring to their own tree.
GameObject* CloneAndRemap(const GameObject& original, Transform* parent, Scene& scene) {
  CloneState state;
  GameObject* copy = CloneTree(original, parent, scene, state);
  for (const CopiedComponent& c : state.components)
    if (c.entry->remap) c.entry->remap(*c.from, *c.to, state.map);
  return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  Scene& scene = parent ? *parent->GetGameObject().GetScene() : original.GetWorld().ActiveScene();
  GameObject* copy = CloneAndRemap(original, parent, scene);
  copy->SetActive(original.ActiveSelf());
  return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  Scene& scene = parent ? *parent->GetGameObject().GetScene() : original.GetWorld().ActiveScene();
  GameObject* copy = CloneAndRemap(original, parent, scene);
  copy->GetTransform().SetPositionAndRotation(position, rotation);
  copy->SetActive(original.ActiveSelf());
  return copy;
}

}  // namespace Engine
