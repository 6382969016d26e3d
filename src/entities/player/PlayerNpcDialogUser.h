#pragma once

#include <string>

#include "definitions/world/INpcDialogUser.h"

namespace Varkendel {

class BasePlayerCharacterEntity;

// The live player as the dialog records see it while the server walks a conversation: its
// record and position, its quest entry points, warps and storage through the network manager,
// and the owner calls that open the NPC's item windows.
class PlayerNpcDialogUser : public INpcDialogUser {
 public:
  explicit PlayerNpcDialogUser(BasePlayerCharacterEntity& player) : player_(player) {}

  IPlayerCharacterData& PlayerData() override;
  const IPlayerCharacterData& PlayerData() const override;
  // An overlap around the player of `distance` plus the entities' look-up buffer that meets the
  // NPC's body (its collider, not its middle: a player at the edge of a large NPC reaches it).
  bool IsNpcInDistance(const INpcDialogNpc& npc, float distance) const override;
  void AcceptQuest(int32_t questDataId) override;
  void AbandonQuest(int32_t questDataId) override;
  void CompleteQuest(int32_t questDataId) override;
  void WarpCharacter(WarpPortalType portalType, const std::string& mapName, const Engine::Vector3& position) override;
  // Opens the player's own storage (owner: the user id) or its guild's (owner: the guild id).
  void OpenStorage(StorageType storageType) override;
  bool CallOwnerShowNpcRefineItem() override;
  bool CallOwnerShowNpcDismantleItem() override;
  bool CallOwnerShowNpcRepairItem() override;

 private:
  BasePlayerCharacterEntity& player_;
};

}  // namespace Varkendel
