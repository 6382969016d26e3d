/*
 * Finds an entity's owning connection by going from the interface to the entity and on to its
 * network identity; a missing link ends in `kNoConnection`. The handle overload unwraps its
 * reference and follows the same path, null included.
 */
#include "control/scene/GameEntityExtension.h"

#include "engine/core/GameObject.h"
#include "engine/net/NetTypes.h"
#include "engine/net/NetworkIdentity.h"
#include "kinds/entity/IGameEntity.h"

namespace Varkendel {

int64_t GameEntityExtension::GetConnectionId(IGameEntity* gameEntity) {
  BaseGameEntity* entity = gameEntity ? gameEntity->Entity() : nullptr;
  if (!entity || entity->GetGameObject().IsDestroyed()) return Engine::kNoConnection;
  const Engine::NetworkIdentity* identity = entity->Identity();
  return identity ? identity->OwnerConnectionId() : Engine::kNoConnection;
}

int64_t GameEntityExtension::GetConnectionId(const Engine::Ref<BaseGameEntity>& gameEntity) {
  return GetConnectionId(static_cast<IGameEntity*>(gameEntity.Get()));
}

}  // namespace Varkendel
