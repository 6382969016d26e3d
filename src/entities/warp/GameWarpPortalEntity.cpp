/*
 * Turns trigger contacts into either a warp or a visible prompt. The 3D and 2D physics callbacks
 * feed the same TriggerEnter and TriggerExit, which act only on objects PlayerOf resolves to a
 * player. An immediate portal calls EnterWarp on the server at contact; otherwise the signals are
 * switched on for the owning client and the warp waits for a separate EnterWarp call. The
 * destination is read from the fields at the moment of the warp, so a later SetWarp changes where
 * the next player goes.
 */
#include "entities/warp/GameWarpPortalEntity.h"

#include <string>

#include "definitions/core/GameInstance.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/warp/IWarpPortalNetwork.h"

namespace Varkendel {

void GameWarpPortalEntity::SetWarp(WarpPortalType type, BaseMapInfo* mapInfo, const Engine::Vector3& position,
                                   bool overrideRotation, const Engine::Vector3& rotation) {
  warpPortalType = type;
  warpToMapInfo = mapInfo;
  warpToPosition = position;
  warpOverrideRotation = overrideRotation;
  warpToRotation = rotation;
}

void GameWarpPortalEntity::EntityAwake() {
  WarpPortalEntity::EntityAwake();
  // Signals start hidden even if the template left them active, so nothing shows before a player
  // walks in.
  SetSignalsActive(false);
  // The portal's own colliders are the volume players walk into: triggers, never walls.
  for (Engine::Collider* volume : GetGameObject().GetComponents<Engine::Collider>()) volume->SetIsTrigger(true);
  for (Engine::Collider2D* volume : GetGameObject().GetComponents<Engine::Collider2D>()) volume->SetIsTrigger(true);
}

void GameWarpPortalEntity::SetSignalsActive(bool active) {
  for (Engine::GameObject* signal : warpSignals)
    if (signal) signal->SetActive(active);
}

BasePlayerCharacterEntity* GameWarpPortalEntity::PlayerOf(Engine::GameObject& other) const {
  const GameInstance* instance = CurrentGameInstance();
  // An empty configured tag matches nobody; without that test it would equal the tag of an object
  // that has an empty one.
  if (!instance || instance->playerTag.Tag().empty() || other.Tag() != instance->playerTag.Tag()) return nullptr;
  auto* character = other.GetComponent<BaseCharacterEntity>();
  return character ? character->AsPlayerCharacterEntity() : nullptr;
}

void GameWarpPortalEntity::TriggerEnter(Engine::GameObject& other) {
  BasePlayerCharacterEntity* player = PlayerOf(other);
  if (!player) return;
  // Clients return here too: an immediate portal never turns its signals on, and only the server's
  // contact moves the player.
  if (warpImmediatelyWhenEnter) {
    if (IsServer()) EnterWarp(*player);
    return;
  }
  if (player->IsOwnerClient()) SetSignalsActive(true);
}

void GameWarpPortalEntity::TriggerExit(Engine::GameObject& other) {
  BasePlayerCharacterEntity* player = PlayerOf(other);
  if (player && player->IsOwnerClient()) SetSignalsActive(false);
}

void GameWarpPortalEntity::EnterWarp(BasePlayerCharacterEntity& player) {
  IWarpPortalNetwork* network = WarpPortalNetwork::Of(GetWorld());
  if (!network) return;
  // With no map set the name is empty, which asks for a warp within the current map.
  const std::string mapName = warpToMapInfo ? warpToMapInfo->Id() : std::string();
  network->WarpCharacter(warpPortalType, player, mapName, warpToPosition, warpOverrideRotation, warpToRotation);
}

void GameWarpPortalEntity::OnTriggerEnter(Engine::Collider& other) { TriggerEnter(other.GetGameObject()); }
void GameWarpPortalEntity::OnTriggerExit(Engine::Collider& other) { TriggerExit(other.GetGameObject()); }
void GameWarpPortalEntity::OnTriggerEnter2D(Engine::Collider2D& other) { TriggerEnter(other.GetGameObject()); }
void GameWarpPortalEntity::OnTriggerExit2D(Engine::Collider2D& other) { TriggerExit(other.GetGameObject()); }

}  // namespace Varkendel
