/*
 * Follows a reference to its entity and on to the scene object or network identity, testing each
 * link, so a broken chain gives none or 0.
 */
#include "kinds/damageable/GameEntityExtension.h"

#include "engine/net/NetworkIdentity.h"
#include "kinds/entity/BaseGameEntity.h"

namespace Varkendel {

Engine::GameObject* GameEntityExtension::GetSceneObject(IGameEntity* gameEntity) {
  BaseGameEntity* entity = gameEntity ? gameEntity->Entity() : nullptr;
  // Attachment is tested first because GetGameObject returns a reference and cannot answer "none".
  return entity && entity->IsAttached() ? &entity->GetGameObject() : nullptr;
}

uint32_t GameEntityExtension::GetObjectId(IGameEntity* gameEntity) {
  BaseGameEntity* entity = gameEntity ? gameEntity->Entity() : nullptr;
  Engine::NetworkIdentity* identity = entity ? entity->Identity() : nullptr;
  return identity ? identity->ObjectId() : 0;
}

}  // namespace Varkendel
