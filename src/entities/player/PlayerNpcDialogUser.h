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
  Engine::Vector3 Position() const override;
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
