#pragma once

// The entity the entity message target and the seed writer share: the first object the server
// spawns (object id 1), owned by the offline host's client, with the entity as its only
// networked behaviour (index 0). Remote calls and synced fields are numbered in declaration order.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "kinds/entity/BaseGameEntity.h"

namespace Fuzz {

enum EntityCall : uint32_t {
  kServerChangePlayerCarStatus,
  kServerEnterVehicle,
  kServerEnterVehicleToSeat,
  kServerExitVehicle,
  kServerSetMovement,
  kServerSetExtraMovement,
  kServerUpdateDirection2D,
  kAllPlayCharacterSound,
  kAllPlayEquipAnimation,
};
enum EntityField : uint32_t {
  kTitle,
  kTitleB,
  kDescription,
  kPlayerMountingStatus,
  kMovementState,
  kExtraMovementState,
  kDirection2D,
  kPassengingVehicle,
};

inline Engine::GameObject* MakeFuzzEntity(Engine::World& world) {
  Engine::GameObject* go = Engine::GameObject::Create(world, "FuzzEntity");
  go->SetActive(false);
  go->AddComponent<Engine::NetworkIdentity>()->SetAssetId("FuzzEntity");
  go->AddComponent<Varkendel::BaseGameEntity>()->movementSecure = Varkendel::MovementSecure::ServerAuthoritative;
  go->SetActive(true);
  return go;
}

}  // namespace Fuzz
