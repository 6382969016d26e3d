/*
 * Lets an NPC dialog act on a live player. Most calls pass straight to the player entity, which is
 * held by reference and must outlive this object. Warps go to the network manager instead, and
 * storage requests are filtered by type before they reach the player.
 */
#include "entities/player/PlayerNpcDialogUser.h"

#include <string>

#include "engine/core/Transform.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel {

// The entity itself serves as the record, so what a dialog changes through it applies to the live
// player with no copying back.
IPlayerCharacterData& PlayerNpcDialogUser::PlayerData() { return player_; }
const IPlayerCharacterData& PlayerNpcDialogUser::PlayerData() const { return player_; }
bool PlayerNpcDialogUser::IsNpcInDistance(const INpcDialogNpc& npc, float distance) const {
  return player_.IsNpcInDistance(npc, distance);
}
void PlayerNpcDialogUser::AcceptQuest(int32_t questDataId) { player_.AcceptQuest(questDataId); }
void PlayerNpcDialogUser::AbandonQuest(int32_t questDataId) { player_.AbandonQuest(questDataId); }
void PlayerNpcDialogUser::CompleteQuest(int32_t questDataId) { player_.CompleteQuest(questDataId); }

void PlayerNpcDialogUser::WarpCharacter(WarpPortalType portalType, const std::string& mapName,
                                        const Engine::Vector3& position) {
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  // Without a manager, or away from the server, the warp is dropped and the caller gets no sign of
  // it.
  if (!manager || !player_.IsServer()) return;
  // Only EnterInstance leads to an instance; every other portal type takes the ordinary warp.
  if (portalType == WarpPortalType::EnterInstance)
    manager->WarpCharacterToInstance(player_, mapName, position, false, Engine::Vector3::zero);
  else manager->WarpCharacter(player_, mapName, position, false, Engine::Vector3::zero);
}

void PlayerNpcDialogUser::OpenStorage(StorageType storageType) {
  // The road of a storage building's: access checked (a refusal is a notice), the storage opened
  // and the owner told to show its window with the storage's limits.
  if (storageType != StorageType::Player && storageType != StorageType::Guild) return;
  player_.OpenStorage(storageType, nullptr);
}

bool PlayerNpcDialogUser::CallOwnerShowNpcRefineItem() { return player_.CallOwnerShowNpcRefineItem(); }
bool PlayerNpcDialogUser::CallOwnerShowNpcDismantleItem() { return player_.CallOwnerShowNpcDismantleItem(); }
bool PlayerNpcDialogUser::CallOwnerShowNpcRepairItem() { return player_.CallOwnerShowNpcRepairItem(); }

}  // namespace Varkendel
