#include "entities/movers/BaseEntityMovement.h"

#include "engine/net/NetTypes.h"

namespace Varkendel {

bool BaseEntityMovement::IsSceneObject() const {
  const BaseGameEntity* entity = CacheEntity();
  return entity && entity->IsSceneObject();
}

int32_t BaseEntityMovement::AssetId() const {
  const BaseGameEntity* entity = CacheEntity();
  return entity ? entity->AssetId() : 0;
}

MovementSecure BaseEntityMovement::CurrentMovementSecure() const {
  const BaseGameEntity* entity = CacheEntity();
  return entity ? entity->GetMovementSecure() : MovementSecure::NotSecure;
}

bool BaseEntityMovement::IsSimulatingPeer() const {
  if (!IsSetUp()) return true;  // not networked: the one local world simulates
  if (CurrentMovementSecure() == MovementSecure::ServerAuthoritative) return IsServer();
  if (OwnerConnectionId() == Engine::kNoConnection) return IsServer();
  return IsOwnerClient();
}

bool BaseEntityMovement::IsRemoteOwner() const { return IsSetUp() && IsOwnerClient() && !IsServer(); }

}  // namespace Varkendel
