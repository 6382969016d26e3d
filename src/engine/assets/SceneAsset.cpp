/*
 * Stores a scene's prototypes, builder and settings, and fills a Scene by copying the prototypes
 * under an inactive holder, releasing them as roots, then running the builder.
 */
#include "engine/assets/SceneAsset.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

// Settings that are not an object, null included, become an empty object.
SceneAsset::SceneAsset(std::string name, std::string key, std::string source, GameObject* prototypes, Builder builder,
                       nlohmann::json settings)
    : name_(std::move(name)),
      key_(std::move(key)),
      source_(std::move(source)),
      prototypes_(prototypes),
      builder_(std::move(builder)),
      settings_(
          std::make_unique<nlohmann::json>(settings.is_object() ? std::move(settings) : nlohmann::json::object())) {}

// Defined here because unique_ptr needs the complete json type to delete it.
SceneAsset::~SceneAsset() = default;

void SceneAsset::Populate(Scene& scene) const {
  if (prototypes_) {
    World& world = scene.GetWorld();
    GameObject* holder = GameObject::Create(world, "<loading>", &scene);
    holder->SetActive(false);
    std::vector<Ref<GameObject>> copies;  // an early waker may destroy a later copy
    for (Transform* child : prototypes_->GetTransform().Children())
      copies.push_back(Instantiate(child->GetGameObject(), &holder->GetTransform()));
    // Lifting a copy out can wake it, hence the fresh Get() each time.
    for (const Ref<GameObject>& copy : copies)
      if (GameObject* go = copy.Get()) go->GetTransform().SetParent(nullptr, false);
    // Comes last, when no surviving copy is still under the holder.
    world.DestroyImmediate(holder);
  }
  if (builder_) builder_(scene);
}

}  // namespace Engine
