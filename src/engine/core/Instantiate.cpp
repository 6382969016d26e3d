#include "engine/core/Instantiate.h"

#include <typeindex>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// Builds an inactive copy of `from` (and its subtree) under `parent` in `scene`.
GameObject* CloneTree(const GameObject& from, Transform* parent, Scene& scene, bool root) {
  World& world = scene.GetWorld();
  GameObject* copy = GameObject::Create(world, from.Name(), &scene);
  copy->SetActive(false);
  copy->SetTag(from.Tag());
  copy->SetLayer(from.Layer());
  Transform& t = copy->GetTransform();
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
    if (auto* b = dynamic_cast<const Behaviour*>(c.get())) static_cast<Behaviour*>(made)->SetEnabled(b->Enabled());
  }
  for (Transform* child : from.GetTransform().Children()) {
    GameObject* cc = CloneTree(child->GetGameObject(), &t, scene, false);
    cc->SetActive(child->GetGameObject().ActiveSelf());
  }
  (void)root;
  return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  Scene& scene = parent ? *parent->GetGameObject().GetScene() : original.GetWorld().ActiveScene();
  GameObject* copy = CloneTree(original, parent, scene, true);
  copy->SetActive(original.ActiveSelf());
  return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  Scene& scene = parent ? *parent->GetGameObject().GetScene() : original.GetWorld().ActiveScene();
  GameObject* copy = CloneTree(original, parent, scene, true);
  copy->GetTransform().SetPositionAndRotation(position, rotation);
  copy->SetActive(original.ActiveSelf());
  return copy;
}

}  // namespace Engine
