#include "engine/assets/Template.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/TextHash.h"
#include "engine/core/World.h"

namespace Engine {

Template::Template(std::string name, std::string key, std::string source, GameObject& root)
    : name_(std::move(name)), key_(std::move(key)), source_(std::move(source)), root_(&root) {}

int32_t Template::AssetId() const { return TextHash32(name_); }

GameObject& Template::Root() const { return *root_; }

GameObject* Template::Instantiate(Transform* parent) const { return Engine::Instantiate(*root_, parent); }

GameObject* Template::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
  return Engine::Instantiate(*root_, position, rotation, parent);
}

GameObject* Template::InstantiateInScene(const GameObject& original, Scene& scene) {
  // Instantiate places copies in the parent's scene: copy under an inactive holder there (so
  // nothing wakes half-built), then lift the copy out as a root, which wakes it.
  GameObject* holder = GameObject::Create(scene.GetWorld(), "<instantiating>", &scene);
  holder->SetActive(false);
  GameObject* copy = Engine::Instantiate(original, &holder->GetTransform());
  copy->GetTransform().SetParent(nullptr, false);
  scene.GetWorld().DestroyImmediate(holder);
  return copy;
}

}  // namespace Engine
