#pragma once

#include <cstdint>
#include <string>

#include "base/records/StorageId.h"
#include "definitions/core/WarpPortalDatabase.h"
#include "engine/core/math/Vector3.h"

class BaseNpcDialog;
class INpcDialogNpc;
class IPlayerCharacterData;

// What a dialog needs of the player who talks to an NPC: the player's record and the few
// actions of the live player that a dialog's menus start. The player entity implements it.
class INpcDialogUser {
 public:
  virtual ~INpcDialogUser() = default;

  virtual IPlayerCharacterData& PlayerData() = 0;
  virtual const IPlayerCharacterData& PlayerData() const = 0;
  // Whether `npc` is within `distance` of the player, the reach of the conversation: the live
  // player asks the physics for the NPC's body around it.
  virtual bool IsNpcInDistance(const INpcDialogNpc& npc, float distance) const = 0;

  virtual void AcceptQuest(int32_t questDataId) = 0;
  virtual void AbandonQuest(int32_t questDataId) = 0;
  virtual void CompleteQuest(int32_t questDataId) = 0;
  // Moves the player to a position on a map, keeping the player's rotation.
  virtual void WarpCharacter(WarpPortalType portalType, const std::string& mapName,
                             const Engine::Vector3& position) = 0;
  virtual void OpenStorage(Varkendel::StorageType storageType) = 0;
  // Tell the owning client to close the dialog and open the NPC's item window; false when the
  // call could not be made (a dead player).
  virtual bool CallOwnerShowNpcRefineItem() = 0;
  virtual bool CallOwnerShowNpcDismantleItem() = 0;
  virtual bool CallOwnerShowNpcRepairItem() = 0;
};

// What a conversation needs of the NPC talked to.
class INpcDialogNpc {
 public:
  virtual ~INpcDialogNpc() = default;

  virtual BaseNpcDialog* StartDialog() const = 0;
  virtual Engine::Vector3 Position() const = 0;
};
