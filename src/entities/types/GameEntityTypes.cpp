/*
 * Tells whether an entity lies outside the content store's prototype scene, and derives its asset
 * id from the name of its topmost object.
 */
#include "entities/types/GameEntityTypes.h"

#include "engine/assets/ContentStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextHash.h"
#include "engine/core/Transform.h"

namespace Varkendel {

bool BaseGameEntity::IsSceneObject() const {
  const Engine::GameObject& go = GetGameObject();
  auto* store = go.GetWorld().FindService<Engine::ContentStore>();
  // Without a content store, every entity counts as a scene object.
  return !store || go.GetScene() != &store->PrototypeScene();
}

int32_t BaseGameEntity::AssetId() const {
  const Engine::Transform* t = &GetTransform();
  while (t->Parent()) t = t->Parent();
  // Entities under one root share an id, and renaming the root changes it.
  return Engine::TextHash32(t->GetGameObject().Name());
}

}  // namespace Varkendel
