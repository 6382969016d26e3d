/*
 * Holds a warp destination and decides, at each trigger contact, between warping the player and
 * showing signals. Every callback, 3D or 2D, passes through PlayerOf first, so untagged objects
 * and non-players end there. Entering leads to EnterWarp on the server or to signals on the
 * owner's client; leaving only hides signals. EnterWarp hands the stored destination to the
 * world's warp network, which does the actual move.
 */
#include "entities/warp/WarpPortalEntity.h"

#include <string>

#include "data/core/GameInstance.h"
#include "data/world/BaseMapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/warp/IWarpPortalNetwork.h"

namespace Varkendel {

void WarpPortalEntity::SetWarp(WarpPortalType type, BaseMapInfo* mapInfo, const Engine::Vector3& position,
                               bool overrideRotation, const Engine::Vector3& rotation) {
  warpPortalType = type;
  warpToMapInfo = mapInfo;
  warpToPosition = position;
  warpOverrideRotation = overrideRotation;
  warpToRotation = rotation;
}

void WarpPortalEntity::EntityAwake() {
  BaseWarpPortalEntity::EntityAwake();
  SetSignalsActive(false);
}

void WarpPortalEntity::SetSignalsActive(bool active) {
  // Empty slots in the list are skipped, so a template may leave some unassigned.
  for (Engine::GameObject* signal : warpSignals)
    if (signal) signal->SetActive(active);
}

BasePlayerCharacterEntity* WarpPortalEntity::PlayerOf(Engine::GameObject& other) const {
  const GameInstance* instance = CurrentGameInstance();
  if (!instance || instance->playerTag.Tag().empty() || other.Tag() != instance->playerTag.Tag()) return nullptr;
  auto* character = other.GetComponent<BaseCharacterEntity>();
  // The tag alone is not enough: the object must itself carry a character component that yields a
  // player, else callers get null and ignore the contact.
  return character ? character->AsPlayerCharacterEntity() : nullptr;
}

void WarpPortalEntity::TriggerEnter(Engine::GameObject& other) {
  BasePlayerCharacterEntity* player = PlayerOf(other);
  if (!player) return;
  if (warpImmediatelyWhenEnter) {
    if (IsServer()) EnterWarp(*player);
    return;
  }
  // Each peer sees the contact, but the prompt concerns one person, so other players' clients
  // leave their signals alone.
  if (player->IsOwnerClient()) SetSignalsActive(true);
}

void WarpPortalEntity::TriggerExit(Engine::GameObject& other) {
  BasePlayerCharacterEntity* player = PlayerOf(other);
  if (player && player->IsOwnerClient()) SetSignalsActive(false);
}

void WarpPortalEntity::EnterWarp(BasePlayerCharacterEntity& player) {
  // TriggerEnter has already tested this, but EnterWarp can be called from elsewhere; on a client
  // such a call ends before the network is looked up.
  if (!IsServer()) return;
  IWarpPortalNetwork* network = WarpPortalNetwork::Of(GetWorld());
  // With neither a registered network nor a manager for this world, the player simply stays where
  // they are.
  if (!network) return;
  const std::string mapName = warpToMapInfo ? warpToMapInfo->Id() : std::string();
  network->WarpCharacter(warpPortalType, player, mapName, warpToPosition, warpOverrideRotation, warpToRotation);
}

void WarpPortalEntity::OnTriggerEnter(Engine::Collider& other) { TriggerEnter(other.GetGameObject()); }
void WarpPortalEntity::OnTriggerExit(Engine::Collider& other) { TriggerExit(other.GetGameObject()); }
void WarpPortalEntity::OnTriggerEnter2D(Engine::Collider2D& other) { TriggerEnter(other.GetGameObject()); }
void WarpPortalEntity::OnTriggerExit2D(Engine::Collider2D& other) { TriggerExit(other.GetGameObject()); }

}  // namespace Varkendel
