#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/records/InventoryType.h"
#include "base/records/StorageId.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/net/CharacterNetSerializers.h"
#include "definitions/character/net/SyncListCharacterRecords.h"
#include "definitions/items/IItemUser.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/NpcConversation.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/SyncField.h"
#include "entities/character/CharacterEntity.h"
#include "entities/character/SyncListView.h"
#include "entities/player/DealingCharacterItems.h"
#include "entities/player/DealingState.h"
#include "entities/player/PackedObjectId.h"
#include "kinds/entity/EntityEvent.h"
#include "kinds/net_api/INetPlayerCharacter.h"
#include "net/ISessionPlayerCharacter.h"
#include "net/ISocialPlayerCharacter.h"

class BaseNpcDialog;
class INpcDialogNpc;
class BaseSkill;
class NpcDialog;

namespace Varkendel {

class IPlayerSocialRegistries;

// The networked entity of a player's character: the live character that is also the player's
// record, so every player-record rule runs on it and the save system reads it back through the
// same accessors. It adds the player's synced points, money, party, guild and respawn point
// (points, money and the warping flag only to the owner), the aim the owner writes, the owner's
// hotkeys, quests and open storage, and the server-side trade state. On the owning client it
// makes the controller and the owner's objects; elsewhere the other players' minimap objects.
// A dead player loses experience by the gameplay rule, less its guild's share.
//
// The item requests of the player are in BasePlayerCharacterEntityItems.cpp; building, storage
// and gold bank requests in ...Building.cpp and ...Storage.cpp; trading in ...Dealing.cpp; party, guild and friend
// requests in
// ...Party.cpp and ...Guild.cpp; stat, skill, respawn and hotkey requests in ...Progression.cpp;
// NPC talks and shops in ...Npc.cpp; quests in ...Quest.cpp.
class BasePlayerCharacterEntity : public CharacterEntity,
                                  public IPlayerCharacterData,
                                  public INetPlayerCharacter,
                                  public ISessionPlayerCharacter,
                                  public ISocialPlayerCharacter,
                                  public IItemUser {
 public:
  BasePlayerCharacterEntity();
  ~BasePlayerCharacterEntity() override;

  // ---- template settings ----
  std::string characterTitle;
  std::vector<::PlayerCharacter*> characterDatabases;
  Engine::GameObject* controllerPrefab = nullptr;

  template <class V>
  void Fields(V& v) {
    CharacterEntity::Fields(v);
    v("characterTitle", characterTitle);
    v("characterDatabases", characterDatabases);
    v("controllerPrefab", controllerPrefab);
  }

  // ---- events ----
  EntityEvent<int32_t> onDataIdChange, onFactionIdChange, onGoldChange, onUserGoldChange, onUserCashChange,
      onPartyIdChange, onGuildIdChange;
  EntityEvent<int16_t> onStatPointChange, onSkillPointChange;
  EntityEvent<bool> onIsWarpingChange;
  EntityEvent<Engine::SyncListOp, int32_t> onHotkeysOperation, onQuestsOperation;
  EntityEvent<const std::vector<CharacterItemPtr>&> onStorageItemsChange;
  // The windows the server opens for the owner (the gameplay HUD shows them).
  EntityEvent<int32_t> onShowNpcDialog;
  EntityEvent<> onShowNpcRefineItem, onShowNpcDismantleItem, onShowNpcRepairItem;
  EntityEvent<BasePlayerCharacterEntity*> onShowDealingRequestDialog, onShowDealingDialog, onShowPartyInvitationDialog,
      onShowGuildInvitationDialog;
  EntityEvent<StorageType, uint32_t, int16_t, int16_t> onShowStorage;

  BasePlayerCharacterEntity* AsPlayerCharacterEntity() override { return this; }
  // The map's ally and enemy rules know a player by this kind.
  MapCharacterKind GetMapCharacterKind() const override { return MapCharacterKind::Player; }

  // ---- registry keys (INetPlayerCharacter) ----
  std::string Id() const override { return CharacterEntity::Id(); }
  std::string CharacterName() const override { return CharacterEntity::CharacterName(); }
  Engine::NetworkBehaviour& NetworkEntity() override { return *this; }

  // ---- IPlayerCharacterData ----
  std::string SaveName() const override { return saveName.Value(); }
  void SetSaveName(const std::string& value) override { saveName.Set(value); }
  std::string PrefabName() const override { return prefabName.Value(); }
  void SetPrefabName(const std::string& value) override { prefabName.Set(value); }
  int32_t FactionId() const override { return factionId.Value(); }
  void SetFactionId(int32_t value) override { factionId.Set(value); }
  int16_t StatPoint() const override { return statPoint.Value(); }
  void SetStatPoint(int16_t value) override { statPoint.Set(value); }
  int16_t SkillPoint() const override { return skillPoint.Value(); }
  void SetSkillPoint(int16_t value) override { skillPoint.Set(value); }
  int32_t Gold() const override { return gold.Value(); }
  void SetGold(int32_t value) override { gold.Set(value); }
  int32_t UserGold() const override { return userGold.Value(); }
  void SetUserGold(int32_t value) override { userGold.Set(value); }
  int32_t UserCash() const override { return userCash.Value(); }
  void SetUserCash(int32_t value) override { userCash.Set(value); }
  int32_t PartyId() const override { return partyId.Value(); }
  void SetPartyId(int32_t value) override { partyId.Set(value); }
  int32_t GuildId() const override { return guildId.Value(); }
  void SetGuildId(int32_t value) override { guildId.Set(value); }
  uint8_t GuildRole() const override { return guildRole_; }
  void SetGuildRole(uint8_t value) override { guildRole_ = value; }
  int32_t SharedGuildExp() const override { return sharedGuildExp_; }
  void SetSharedGuildExp(int32_t value) override { sharedGuildExp_ = value; }
  // Asked of the network manager; setting it does nothing.
  std::string CurrentMapName() const override;
  void SetCurrentMapName(const std::string& /*value*/) override {}
  Engine::Vector3 CurrentPosition() const override;
  // Teleports the entity there.
  void SetCurrentPosition(const Engine::Vector3& value) override;
  // Euler degrees; in 2D the facing of the entity's 2D direction.
  Engine::Vector3 CurrentRotation() const override;
  void SetCurrentRotation(const Engine::Vector3& value) override;
  std::string RespawnMapName() const override { return respawnMapName.Value(); }
  void SetRespawnMapName(const std::string& value) override { respawnMapName.Set(value); }
  Engine::Vector3 RespawnPosition() const override { return respawnPosition.Value(); }
  void SetRespawnPosition(const Engine::Vector3& value) override { respawnPosition.Set(value); }
  // The ridden mount's template hash while driving a spawned vehicle; else 0. Setting it does nothing.
  int32_t MountDataId() const override;
  void SetMountDataId(int32_t /*value*/) override {}
  int32_t LastUpdate() const override { return lastUpdate_; }
  void SetLastUpdate(int32_t value) override { lastUpdate_ = value; }
  IList<CharacterHotkeyPtr>& Hotkeys() override { return hotkeysView_; }
  const IList<CharacterHotkeyPtr>& Hotkeys() const override { return hotkeysView_; }
  void SetHotkeys(const std::vector<CharacterHotkeyPtr>& value) override;
  IList<CharacterQuestPtr>& Quests() override { return questsView_; }
  const IList<CharacterQuestPtr>& Quests() const override { return questsView_; }
  void SetQuests(const std::vector<CharacterQuestPtr>& value) override;

  // ---- ISessionPlayerCharacter ----
  IPlayerCharacterData& CharacterRecord() override { return *this; }
  const IPlayerCharacterData& CharacterRecord() const override { return *this; }
  std::string UserId() const override { return userId_; }
  void SetUserId(const std::string& value) override { userId_ = value; }
  bool IsWarping() const override { return isWarping.Value(); }
  void SetIsWarping(bool value) { isWarping.Set(value); }
  void Teleport(const Engine::Vector3& position) override { CharacterEntity::Teleport(position); }
  StorageId CurrentStorageId() const override { return currentStorageId_; }
  void SetCurrentStorageId(const StorageId& value) { currentStorageId_ = value; }
  // Replaces the open storage's items the owner is shown.
  void SetStorageItems(const std::vector<CharacterItemPtr>& items) override { storageItems.Set(items); }
  const std::vector<CharacterItemPtr>& StorageItems() const { return storageItems.Value(); }

  // ---- IItemUser ----
  ICharacterData& ItemUserData() override { return *this; }
  IPlayerCharacterData* ItemUserPlayerData() override { return this; }
  bool CanUseItem() const override { return CharacterEntity::CanUseItem(); }
  using CharacterEntity::ApplyBuff;
  void ApplyBuff(int32_t dataId, BuffType type, int16_t level) override;
  using CharacterEntity::Summon;
  void Summon(CharacterSummon& summon, int16_t level, float duration, int32_t exp) override;
  void UnSummon(CharacterSummon& summon) override;
  void Mount(VehicleEntity* mountEntity) override { CharacterEntity::Mount(mountEntity); }
  // A refusal code to this player's own client.
  void SendServerGameMessage(GameMessage::Type code) override;

  // ---- ISocialPlayerCharacter ----
  uint8_t UserLevel() const override { return userLevel_; }
  // Kept in the synced second title, so every client can show it with the character.
  std::string GuildName() const override { return TitleB(); }
  void SetGuildName(const std::string& value) override { SetTitleB(value); }
  // Linked to a trade partner or a pending party or guild invitation.
  bool HasDealingCharacter() const override { return DealingCharacter() != nullptr; }

  // ---- other state ----
  void SetUserLevel(uint8_t value) { userLevel_ = value; }
  // The dialog node the player is in (server only; none when not talking to an NPC).
  BaseNpcDialog* CurrentNpcDialog() const { return npcConversation_.CurrentDialog(); }
  // Where the owner aims; the owning client writes it and every peer sees it.
  bool HasAimPosition() const { return syncHasAimPosition.Value(); }
  const Engine::Vector3& AimPosition() const { return syncAimPosition.Value(); }
  void SetAimPosition(bool has, const Engine::Vector3& position);
  void ClearParty() { SetPartyId(0); }
  void ClearGuild();

  // ---- trade (server side) ----
  DealingState GetDealingState() const { return dealingState_; }
  // Each setter also tells this player's owner and, as the other side's, the partner's owner.
  void SetDealingState(DealingState state);
  int32_t DealingGold() const { return dealingGold_; }
  void SetDealingGold(int32_t gold);
  const DealingCharacterItems& DealingItems() const { return dealingItems_; }
  void SetDealingItems(const DealingCharacterItems& items);
  // The partner link (a trade, a pending request or invitation). A link without a running trade
  // lapses dealingRequestDuration seconds of real time after it was made.
  BasePlayerCharacterEntity* DealingCharacter() const;
  // Links both players to each other; false for oneself or when either is linked already.
  bool LinkDealingCharacter(BasePlayerCharacterEntity& other);
  // Back to no trade on this side: state None and no gold offered (both owners hear of it), no
  // items offered. The link stays.
  void ClearDealingData();
  // Ends a running trade or pending request: both sides' trade data and links are cleared.
  void StopDealing();
  // Whether this player's offer would not fit into the partner's carried items (true without a
  // partner).
  bool ExchangingDealingItemsWillOverwhelming() const;
  // Moves this side's offered items that still stand in their slots, and its gold, to the partner.
  void ExchangeDealingItemsAndGold();
  // A trade in any state holds the carried items still: item use, swaps, drops, dismantling and
  // storage moves are refused while it is true.
  bool IsCarriedItemsLockedByTrade() const override { return dealingState_ != DealingState::None; }

  // ---- server rules ----
  // Experience lost by the rule (less the guild's share), then the character's death.
  void Killed(IGameEntity* lastAttacker) override;
  // Server, while dead: the character's own respawn, then the network manager's placement.
  void Respawn() override;
  // The character's rule and no trade in any state.
  bool CanDoActions() const override;
  // Players do not react when an ally spots an enemy.
  void NotifyEnemySpotted(CharacterEntity* /*ally*/, CharacterEntity* /*enemy*/) override {}

 protected:
  void RegisterRemoteCalls(Engine::RemoteCalls& calls) override;
  void OnSetup() override;
  void PrepareRelatesData() override;
  void SetupNetElements() override;
  void EntityOnDestroy() override;
  void EntityAwake() override;
  void EntityOnSetOwnerClient() override;
  void EntityUpdate() override;

  virtual void OnDataIdChange(bool isInitial, int32_t value);
  virtual void OnFactionIdChange(bool isInitial, int32_t value);
  virtual void OnStatPointChange(bool isInitial, int16_t value);
  virtual void OnSkillPointChange(bool isInitial, int16_t value);
  virtual void OnGoldChange(bool isInitial, int32_t value);
  virtual void OnUserGoldChange(bool isInitial, int32_t value);
  virtual void OnUserCashChange(bool isInitial, int32_t value);
  virtual void OnPartyIdChange(bool isInitial, int32_t value);
  virtual void OnGuildIdChange(bool isInitial, int32_t value);
  virtual void OnIsWarpingChange(bool isInitial, bool value);
  virtual void OnHotkeysOperation(Engine::SyncListOp operation, int32_t index);
  virtual void OnQuestsOperation(Engine::SyncListOp operation, int32_t index);
  virtual void OnStorageItemsChange(bool isInitial, const std::vector<CharacterItemPtr>& value);

 public:
  // ---- player item requests (BasePlayerCharacterEntityItems.cpp) ----
  bool CallServerUseItem(int16_t index);
  bool CallServerUseSkillItem(int16_t index, bool isLeftHand);
  bool CallServerUseSkillItem(int16_t index, bool isLeftHand, const Engine::Vector3& aimPosition);
  bool CallServerSwapOrMergeItem(int16_t fromIndex, int16_t toIndex);
  bool CallServerRefineItem(InventoryType inventoryType, int16_t index);
  bool CallServerEnhanceSocketItem(InventoryType inventoryType, int16_t index, int32_t enhancerId);
  bool CallServerRepairItem(InventoryType inventoryType, int16_t index);
  bool CallServerRepairEquipItems();
  bool CallServerDismantleItem(int16_t nonEquipIndex, int16_t amount);
  bool CallServerDismantleItems(const std::vector<int16_t>& indexes);
  // The owner's checks before a use request; they stamp the action time.
  bool ValidateRequestUseItem(int16_t index);
  bool ValidateRequestUseSkillItem(int16_t index, bool isLeftHand);
  // Server handlers, the targets of the wrappers' calls.
  virtual void ServerUseItem(int16_t index);
  virtual void ServerUseSkillItem(int16_t index, bool isLeftHand);
  virtual void ServerUseSkillItemWithAimPosition(int16_t index, bool isLeftHand, Engine::Vector3 aimPosition);
  virtual void ServerSwapOrMergeItem(int16_t fromIndex, int16_t toIndex);
  virtual void ServerRefineItem(InventoryType inventoryType, int16_t index);
  virtual void ServerEnhanceSocketItem(InventoryType inventoryType, int16_t index, int32_t enhancerId);
  virtual void ServerRepairItem(InventoryType inventoryType, int16_t index);
  virtual void ServerRepairEquipItems();
  virtual void ServerDismantleItem(int16_t index, int16_t amount);
  virtual void ServerDismantleItems(std::vector<int16_t> indexes);
  // A trading player drops nothing.
  void ServerDropItem(int16_t index, int16_t amount) override;

  // ---- trade requests (BasePlayerCharacterEntityDealing.cpp) ----
  EntityEvent<DealingState> onUpdateDealingState, onUpdateAnotherDealingState;
  EntityEvent<int32_t> onUpdateDealingGold, onUpdateAnotherDealingGold;
  EntityEvent<const DealingCharacterItems&> onUpdateDealingItems, onUpdateAnotherDealingItems;
  bool CallServerSendDealingRequest(uint32_t objectId);
  bool CallServerAcceptDealingRequest();
  bool CallServerDeclineDealingRequest();
  bool CallServerSetDealingItem(int16_t itemIndex, int16_t amount);
  bool CallServerSetDealingGold(int32_t gold);
  bool CallServerLockDealing();
  bool CallServerConfirmDealing();
  bool CallServerCancelDealing();
  bool CallOwnerReceiveDealingRequest(uint32_t objectId);
  bool CallOwnerAcceptedDealingRequest(uint32_t objectId);
  bool CallOwnerUpdateDealingState(DealingState state);
  bool CallOwnerUpdateAnotherDealingState(DealingState state);
  bool CallOwnerUpdateDealingGold(int32_t gold);
  bool CallOwnerUpdateAnotherDealingGold(int32_t gold);
  bool CallOwnerUpdateDealingItems(const DealingCharacterItems& items);
  bool CallOwnerUpdateAnotherDealingItems(const DealingCharacterItems& items);
  virtual void ServerSendDealingRequest(uint32_t objectId);
  virtual void ServerAcceptDealingRequest();
  virtual void ServerDeclineDealingRequest();
  virtual void ServerSetDealingItem(int16_t itemIndex, int16_t amount);
  virtual void ServerSetDealingGold(int32_t gold);
  virtual void ServerLockDealing();
  virtual void ServerConfirmDealing();
  virtual void ServerCancelDealing();
  virtual void TargetReceiveDealingRequest(uint32_t objectId);
  virtual void TargetAcceptedDealingRequest(uint32_t objectId);
  virtual void TargetUpdateDealingState(DealingState state);
  virtual void TargetUpdateAnotherDealingState(DealingState state);
  virtual void TargetUpdateDealingGold(int32_t gold);
  virtual void TargetUpdateAnotherDealingGold(int32_t gold);
  virtual void TargetUpdateDealingItems(DealingCharacterItems items);
  virtual void TargetUpdateAnotherDealingItems(DealingCharacterItems items);

  // ---- party, guild and friend requests (BasePlayerCharacterEntityParty.cpp, ...Guild.cpp) ----
  bool CallServerCreateParty(bool shareExp, bool shareItem);
  bool CallServerChangePartyLeader(const std::string& characterId);
  bool CallServerPartySetting(bool shareExp, bool shareItem);
  bool CallServerSendPartyInvitation(uint32_t objectId);
  bool CallServerAcceptPartyInvitation();
  bool CallServerDeclinePartyInvitation();
  bool CallServerKickFromParty(const std::string& characterId);
  bool CallServerLeaveParty();
  bool CallOwnerReceivePartyInvitation(uint32_t objectId);
  bool CallServerCreateGuild(const std::string& guildName);
  bool CallServerChangeGuildLeader(const std::string& characterId);
  bool CallServerSetGuildMessage(const std::string& guildMessage);
  bool CallServerSetGuildRole(uint8_t guildRole, const std::string& name, bool canInvite, bool canKick,
                              uint8_t shareExpPercentage);
  bool CallServerSetGuildMemberRole(const std::string& characterId, uint8_t guildRole);
  bool CallServerSendGuildInvitation(uint32_t objectId);
  bool CallServerAcceptGuildInvitation();
  bool CallServerDeclineGuildInvitation();
  bool CallServerKickFromGuild(const std::string& characterId);
  bool CallServerLeaveGuild();
  bool CallOwnerReceiveGuildInvitation(uint32_t objectId);
  bool CallServerAddGuildSkill(int32_t dataId);
  bool CallServerUseGuildSkill(int32_t dataId);
  bool CallServerDepositGuildGold(int32_t amount);
  bool CallServerWithdrawGuildGold(int32_t amount);
  bool CallServerFindCharacters(const std::string& characterName);
  bool CallServerAddFriend(const std::string& friendCharacterId);
  bool CallServerRemoveFriend(const std::string& friendCharacterId);
  bool CallServerGetFriends();
  virtual void ServerCreateParty(bool shareExp, bool shareItem);
  virtual void ServerChangePartyLeader(std::string characterId);
  virtual void ServerPartySetting(bool shareExp, bool shareItem);
  virtual void ServerSendPartyInvitation(uint32_t objectId);
  virtual void ServerAcceptPartyInvitation();
  virtual void ServerDeclinePartyInvitation();
  virtual void ServerKickFromParty(std::string characterId);
  virtual void ServerLeaveParty();
  virtual void TargetReceivePartyInvitation(uint32_t objectId);
  virtual void ServerCreateGuild(std::string guildName);
  virtual void ServerChangeGuildLeader(std::string characterId);
  virtual void ServerSetGuildMessage(std::string guildMessage);
  virtual void ServerSetGuildRole(uint8_t guildRole, std::string name, bool canInvite, bool canKick,
                                  uint8_t shareExpPercentage);
  virtual void ServerSetGuildMemberRole(std::string characterId, uint8_t guildRole);
  virtual void ServerSendGuildInvitation(uint32_t objectId);
  virtual void ServerAcceptGuildInvitation();
  virtual void ServerDeclineGuildInvitation();
  virtual void ServerKickFromGuild(std::string characterId);
  virtual void ServerLeaveGuild();
  virtual void TargetReceiveGuildInvitation(uint32_t objectId);
  virtual void ServerAddGuildSkill(int32_t dataId);
  virtual void ServerUseGuildSkill(int32_t dataId);
  virtual void ServerDepositGuildGold(int32_t amount);
  virtual void ServerWithdrawGuildGold(int32_t amount);
  virtual void ServerFindCharacters(std::string characterName);
  virtual void ServerAddFriend(std::string friendCharacterId);
  virtual void ServerRemoveFriend(std::string friendCharacterId);
  virtual void ServerGetFriends();
  // End an invitation: both links cleared, the trade data left alone.
  void StopPartyInvitation();
  void StopGuildInvitation();

  // ---- progression and hotkeys (BasePlayerCharacterEntityProgression.cpp) ----
  static constexpr size_t MAX_HOTKEYS = 64;
  static constexpr size_t MAX_HOTKEY_ID_LENGTH = 32;
  bool CallServerAddAttribute(int32_t dataId);
  bool CallServerAddSkill(int32_t dataId);
  bool CallServerRespawn();
  bool CallServerAssignHotkey(const std::string& hotkeyId, HotkeyType type, const std::string& id);
  // Owner helpers: an item names its record, an equipment piece the very character item.
  bool AssignItemHotkey(const std::string& hotkeyId, const CharacterItem& item);
  bool AssignSkillHotkey(const std::string& hotkeyId, const BaseSkill& skill);
  bool UnAssignHotkey(const std::string& hotkeyId);
  virtual void ServerAddAttribute(int32_t dataId);
  virtual void ServerAddSkill(int32_t dataId);
  virtual void ServerRespawn();
  // At most MAX_HOTKEYS entries, ids of at most MAX_HOTKEY_ID_LENGTH bytes.
  virtual void ServerAssignHotkey(std::string hotkeyId, HotkeyType type, std::string relateId);

  // ---- NPCs and shops (BasePlayerCharacterEntityNpc.cpp) ----
  bool CallServerNpcActivate(uint32_t objectId);
  // Whether the NPC's body is met by an overlap of `distance` (plus the look-up buffer) around
  // the player, unhittable bodies included; an NPC that is no entity is never in reach.
  bool IsNpcInDistance(const INpcDialogNpc& npc, float distance) const;

  bool CallServerSelectNpcDialogMenu(uint8_t menuIndex);
  bool CallServerBuyNpcItem(int16_t itemIndex, int16_t amount);
  bool CallServerSellItem(int16_t nonEquipIndex, int16_t amount);
  bool CallServerSellItems(const std::vector<int16_t>& indexes);
  bool CallOwnerShowNpcDialog(int32_t dataId);
  bool CallOwnerShowNpcRefineItem();
  bool CallOwnerShowNpcDismantleItem();
  bool CallOwnerShowNpcRepairItem();
  virtual void ServerNpcActivate(PackedObjectId objectId);
  virtual void ServerSelectNpcDialogMenu(uint8_t menuIndex);
  virtual void ServerBuyNpcItem(int16_t itemIndex, int16_t amount);
  virtual void ServerSellItem(int16_t nonEquipIndex, int16_t amount);
  virtual void ServerSellItems(std::vector<int16_t> indexes);
  virtual void TargetShowNpcDialog(int32_t dataId);
  virtual void TargetShowNpcRefineItem();
  virtual void TargetShowNpcDismantleItem();
  virtual void TargetShowNpcRepairItem();
  // The shop check of buying and selling: alive and in a shop dialog (`dialog` the node, or null).
  bool AccessingNpcShopDialog(NpcDialog*& dialog) const;
  // The NPC the player talks to (none when gone or when no conversation runs).
  BaseGameEntity* TalkingNpc() const { return talkingNpc_.Get(); }
  // Ends the conversation on the server (the owner is not told).
  void EndNpcConversation();

  // ---- quests (BasePlayerCharacterEntityQuest.cpp) ----
  void AcceptQuest(int32_t questDataId);
  void AbandonQuest(int32_t questDataId);
  void CompleteQuest(int32_t questDataId);
  // Server: the player was credited with killing a monster of that data id; every quest with a
  // kill task for it counts one.
  void OnKillMonster(int32_t monsterDataId);

  // ---- building, storage, door, campfire, workbench and warp requests
  // (BasePlayerCharacterEntityBuilding.cpp) ----
  bool CallServerConstructBuilding(int16_t itemIndex, const Engine::Vector3& position,
                                   const Engine::Quaternion& rotation, uint32_t parentObjectId);
  bool CallServerDestroyBuilding(uint32_t objectId);
  bool CallServerSetBuildingPassword(uint32_t objectId, const std::string& password);
  bool CallServerLockBuilding(uint32_t objectId);
  bool CallServerUnlockBuilding(uint32_t objectId);
  bool CallServerOpenDoor(uint32_t objectId, const std::string& password);
  bool CallServerCloseDoor(uint32_t objectId);
  bool CallServerTurnOnCampFire(uint32_t objectId);
  bool CallServerTurnOffCampFire(uint32_t objectId);
  bool CallServerCraftItemByWorkbench(uint32_t objectId, int32_t dataId);
  bool CallServerOpenStorage(uint32_t objectId, const std::string& password);
  bool CallServerCloseStorage();
  bool CallServerMoveItemToStorage(int16_t nonEquipIndex, int16_t amount, int16_t storageItemIndex);
  bool CallServerMoveItemFromStorage(int16_t storageItemIndex, int16_t amount, int16_t nonEquipIndex);
  bool CallServerSwapOrMergeStorageItem(int16_t fromIndex, int16_t toIndex);
  bool CallServerDepositGold(int32_t amount);
  bool CallServerWithdrawGold(int32_t amount);
  bool CallServerEnterWarp(uint32_t objectId);
  bool CallOwnerShowStorage(StorageType type, uint32_t objectId, int16_t weightLimit, int16_t slotLimit);
  // Server: opens the player's, its guild's or a storage building's storage (the target), closing
  // the one open before.
  void OpenStorage(StorageType type, BaseGameEntity* target);
  virtual void ServerConstructBuilding(int16_t itemIndex, Engine::Vector3 position, Engine::Quaternion rotation,
                                       uint32_t parentObjectId);
  virtual void ServerDestroyBuilding(uint32_t objectId);
  virtual void ServerSetBuildingPassword(uint32_t objectId, std::string password);
  virtual void ServerLockBuilding(uint32_t objectId);
  virtual void ServerUnlockBuilding(uint32_t objectId);
  virtual void ServerOpenDoor(uint32_t objectId, std::string password);
  virtual void ServerCloseDoor(uint32_t objectId);
  virtual void ServerTurnOnCampFire(uint32_t objectId);
  virtual void ServerTurnOffCampFire(uint32_t objectId);
  virtual void ServerCraftItemByWorkbench(uint32_t objectId, int32_t dataId);
  virtual void ServerOpenStorage(uint32_t objectId, std::string password);
  virtual void ServerCloseStorage();
  virtual void ServerMoveItemToStorage(int16_t nonEquipIndex, int16_t amount, int16_t storageItemIndex);
  virtual void ServerMoveItemFromStorage(int16_t storageItemIndex, int16_t amount, int16_t nonEquipIndex);
  virtual void ServerSwapOrMergeStorageItem(int16_t fromIndex, int16_t toIndex);
  virtual void ServerDepositGold(int32_t amount);
  virtual void ServerWithdrawGold(int32_t amount);
  virtual void ServerEnterWarp(uint32_t objectId);
  virtual void TargetShowStorage(StorageType type, uint32_t objectId, int16_t weightLimit, int16_t slotLimit);

 protected:
  void RegisterBuildingRemoteCalls(Engine::RemoteCalls& calls);
  // The spawned entity of that id as a T when this character can act and it is in reach;
  // `CharacterIsTooFar` to the owner when it is not.
  template <class T>
  T* RequestTarget(uint32_t objectId, float distance);

  // Whether the server accepts a use now: no more than one per ACTION_DELAY of real time.
  bool PassServerActionDelay();
  // The synced elements, in the order every peer declares them.
  Engine::SyncField<std::string> saveName{this};
  Engine::SyncField<std::string> prefabName{this};
  Engine::SyncField<int32_t> factionId{this};
  Engine::SyncField<int16_t> statPoint{this};
  Engine::SyncField<int16_t> skillPoint{this};
  Engine::SyncField<int32_t> gold{this};
  Engine::SyncField<int32_t> userGold{this};
  Engine::SyncField<int32_t> userCash{this};
  Engine::SyncField<int32_t> partyId{this};
  Engine::SyncField<int32_t> guildId{this};
  Engine::SyncField<std::string> respawnMapName{this};
  Engine::SyncField<Engine::Vector3> respawnPosition{this};
  Engine::SyncField<bool> isWarping{this};
  Engine::SyncField<bool> syncHasAimPosition{this};
  Engine::SyncField<Engine::Vector3> syncAimPosition{this};
  SyncListCharacterHotkey hotkeys{this};
  SyncListCharacterQuest quests{this};
  Engine::SyncField<std::vector<CharacterItemPtr>> storageItems{this};

 private:
  // Whether the partner can take this side's gold: both sums checked in 64 bits.
  bool DealingGoldFits() const;
  // Sends the trade's state, gold or items to both owners.
  void SendDealingState();
  void SendDealingGold();
  void SendDealingItems();
  // Clears this side's trade fields and link, telling its owner only when `notify`.
  void ResetDealing(bool notify);
  // Whether the player still stands within reach of the NPC it talks to and may act.
  bool CanUseTalkingNpc() const;
  // Sells the stack at a carried-items slot; false when nothing changed.
  bool SellItemAt(int16_t index, int16_t amount);
  // Runs `request` with the world's social registries, when there are any.
  void WithSocialRegistries(const std::function<void(IPlayerSocialRegistries&)>& request);
  // The invitation hand-shake parties and guilds share: the registry's check and join, the owner
  // call that shows the invitation and the notice of a declined one.
  using InvitationCheck = bool (IPlayerSocialRegistries::*)(INetPlayerCharacter&, uint32_t, INetPlayerCharacter*&);
  using InvitationJoin = void (IPlayerSocialRegistries::*)(INetPlayerCharacter&, INetPlayerCharacter&);
  void SendInvitation(uint32_t objectId, InvitationCheck canSend, bool (BasePlayerCharacterEntity::*receive)(uint32_t));
  void AcceptInvitation(InvitationJoin join);
  void DeclineInvitation(GameMessage::Type declined);
  void RegisterTradeCalls(Engine::RemoteCalls& calls);
  void RegisterSocialCalls(Engine::RemoteCalls& calls);
  void RegisterProgressionCalls(Engine::RemoteCalls& calls);
  void RegisterNpcCalls(Engine::RemoteCalls& calls);
  // Runs one operation of the use-skill-item request, with or without an aim point.
  void UseSkillItem(int16_t index, bool isLeftHand, const Engine::Vector3* aimPosition);
  // Sends the item operation's code, except the success codes that have no notice.
  void SendItemOperationCode(GameMessage::Type code);
  bool RefineOrRepairOrEnhance(int kind, InventoryType inventoryType, int16_t index, int32_t enhancerId,
                               GameMessage::Type& code);
  void SubscribePlayerHandlers();
  void UnsubscribePlayerHandlers();
  void InstantiateOwnerObjects(bool owner);

  SyncListView<CharacterHotkeyPtr, SyncListCharacterHotkey> hotkeysView_{hotkeys};
  SyncListView<CharacterQuestPtr, SyncListCharacterQuest> questsView_{quests};
  uint8_t guildRole_ = 0;
  int32_t sharedGuildExp_ = 0;
  int32_t lastUpdate_ = 0;
  std::string userId_;
  uint8_t userLevel_ = 0;
  StorageId currentStorageId_ = StorageId::Empty;
  NpcConversation npcConversation_;
  Engine::Ref<BaseGameEntity> talkingNpc_;
  DealingState dealingState_ = DealingState::None;
  int32_t dealingGold_ = 0;
  DealingCharacterItems dealingItems_;
  // The partner link; a lapsed link is let go by the const getter.
  mutable Engine::Ref<BasePlayerCharacterEntity> dealingCharacter_;
  double dealingCharacterTime_ = 0;
  double lastServerUseTime_ = -1e9;
  double lastClientActionTime_ = -1e9;
  std::vector<std::function<void()>> playerUnsubscribers_;
  Engine::GameObject* controller_ = nullptr;
};

}  // namespace Varkendel
