#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/records/IGuildTable.h"
#include "base/records/StorageId.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/core/GameInstanceTypes.h"
#include "definitions/core/IGMCommandHost.h"
#include "definitions/world/SpawnAreaEntity.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/NetGameManager.h"
#include "kinds/net_api/IGameNetworkManager.h"
#include "kinds/net_api/INetPlayerCharacter.h"
#include "net/ChatLineGate.h"
#include "net/GameNetworkState.h"
#include "net/ISessionPlayerCharacter.h"
#include "net/ISocialPlayerCharacter.h"
#include "net/SessionEntities.h"
#include "net/messages/GameMessages.h"
#include "net/messages/MsgTypes.h"
#include "net/social/GuildData.h"
#include "net/social/PartyData.h"

class BaseMapInfo;
class CharacterItem;
class IPlayerCharacterData;

namespace Varkendel {

class GameInstance;

// The RPG layer's network game manager, one in use per process: it prepares the networking
// layer before a server or client starts (Init), keeps the process-wide registries of player
// characters, buildings, parties, guilds and presence, follows the layer's lifecycle, registers
// the game-layer messages and keeps the client's copies of its party, guild, friends and last
// search. The game's manager derives from it and supplies the abstract operations.
//
// Client handlers and message registration are in BaseGameNetworkManagerClient.cpp, the
// notices this manager sends in BaseGameNetworkManagerSend.cpp, presence in
// BaseGameNetworkManagerPresence.cpp, chat in BaseGameNetworkManagerChat.cpp, the party and guild
// rules in BaseGameNetworkManagerParty.cpp and BaseGameNetworkManagerGuild.cpp and their update
// senders in BaseGameNetworkManagerSocialSend.cpp, the cash-shop requests and the refusing
// server side in BaseGameNetworkManagerCashShop.cpp.
class BaseGameNetworkManager : public Engine::NetGameManager,
                               public IGameNetworkManager,
                               public IGuildTable,
                               public IGMCommandHost,
                               public ISpawnNetwork {
 public:
  using MsgTypes = Varkendel::MsgTypes;

  static constexpr float UPDATE_ONLINE_CHARACTER_DURATION = 1.0f;
  static constexpr const char* INSTANTIATES_OBJECTS_DELAY_STATE_KEY = "INSTANTIATES_OBJECTS_DELAY";
  static constexpr float INSTANTIATES_OBJECTS_DELAY = 0.5f;

  // The templates this manager lets the layer spawn, in order; Init adds the game's.
  std::vector<Engine::GameObject*> spawnablePrefabs;

  // Client events (raised by the client handlers).
  Engine::Event<> onClientWarp;
  Engine::Event<const ChatMessage&> onClientReceiveChat;
  Engine::Event<const GameMessageRecord&> onClientReceiveGameMessage;
  Engine::Event<PartyData*> onClientUpdateParty;  // none when the client has no party
  Engine::Event<GuildData*> onClientUpdateGuild;  // none when the client has no guild
  Engine::Event<const SocialGroupData&> onClientUpdateFoundCharacters;
  Engine::Event<const SocialGroupData&> onClientUpdateFriends;
  Engine::Event<int32_t> onNotifyRewardExp;
  Engine::Event<int32_t> onNotifyRewardGold;
  Engine::Event<int32_t, int16_t> onNotifyRewardItem;
  // Spawn progress: scene name, online flag, progress 0 to 1.
  Engine::Event<const std::string&, bool, float> onSpawnEntitiesStart, onSpawnEntitiesProgress, onSpawnEntitiesFinish;

  float lastUpdateOnlineCharacterTime = 0;
  float serverSceneLoadedTime = 0;

  BaseGameNetworkManager();
  ~BaseGameNetworkManager() override;

  // ---- class-level state (the current world's) ---------------------------------------------------
  static BaseGameNetworkManager* Instance();
  static void SetInstance(BaseGameNetworkManager* manager);
  static PartyData* ClientParty();
  static void SetClientParty(std::unique_ptr<PartyData> party);
  static GuildData* ClientGuild();
  static void SetClientGuild(std::unique_ptr<GuildData> guild);
  static SocialGroupData& ClientFoundCharacters();
  static SocialGroupData& ClientFriends();
  static ::BaseMapInfo* CurrentMap();
  static void SetCurrentMap(::BaseMapInfo* mapInfo);
  static bool IsCharacterOnline(const std::string& characterId);
  static void NotifyOnlineCharacter(const std::string& characterId);
  // Applies one member update to a client-side group: false when there is no group or it has
  // another id.
  static bool UpdateSocialGroupMember(SocialGroupData* group, const UpdateSocialMemberMessage& message);

  // This manager's world's state.
  GameNetworkState& State() const { return GameNetworkState::Of(GetWorld()); }
  GameInstance* CurrentGameInstance() const;

  // ---- starting ----------------------------------------------------------------------------------
  // Init, then the layer's start.
  bool StartServer();
  bool StartClient();
  bool StartClient(const std::string& address, uint16_t port);
  bool StartClient(std::unique_ptr<Engine::Transport> transport);
  bool StartHost();
  bool StartOfflineHost();
  // Prepares the layer: clients enter on connect, the home scene is the offline scene, the
  // game's templates are spawnable (each once), the interest grid's manager is on this object
  // with the game's axis mode, then the "Init" hooks.
  void Init();

  // ---- registries -----------------------------------------------------------------------------
  std::vector<INetPlayerCharacter*> GetPlayerCharacters() const;
  bool TryGetPlayerCharacter(Engine::ConnectionId connectionId, INetPlayerCharacter*& character) const;
  bool TryGetPlayerCharacterById(const std::string& id, INetPlayerCharacter*& character) const;
  bool TryGetPlayerCharacterByName(const std::string& characterName, INetPlayerCharacter*& character) const;
  // The record of the registered character of that exact name, for the game-master commands.
  bool TryGetPlayerCharacterByName(const std::string& characterName, IPlayerCharacterData*& character) override;
  bool TryGetParty(int32_t id, PartyData*& party) const;
  bool TryGetGuild(int32_t id, GuildData*& guild) const;
  bool TryGetGuild(int32_t id, IGuildRecord*& guild) override;

  // ---- map information ----------------------------------------------------------------------
  // A map id the registry lacks changes nothing.
  void SetMapInfo(const std::string& mapId);
  // Sets the map (nothing for none) and tells every client.
  void SetMapInfo(::BaseMapInfo* mapInfo);
  void SendMapInfo();
  void SendMapInfo(Engine::ConnectionId connectionId);

  // ---- what entities use (IGameNetworkManager) -----------------------------------------------
  ::BaseMapInfo* CurrentMapInfo() const override { return State().currentMapInfo; }
  void SendServerGameMessage(Engine::ConnectionId connectionId, GameMessage::Type type) override;
  void SendNotifyRewardExp(Engine::ConnectionId connectionId, int32_t exp) override;
  void SendNotifyRewardGold(Engine::ConnectionId connectionId, int32_t gold) override;
  void SendNotifyRewardItem(Engine::ConnectionId connectionId, int32_t dataId, int16_t amount) override;

  // Raises the game-message event here, without any traffic.
  void ClientReceiveGameMessage(GameMessage::Type type);

  // ---- cash shop requests (BaseGameNetworkManagerCashShop.cpp) ---------------------------------
  // Client: asks the server and returns the request's acknowledgement id. The callback hears the
  // answer's response code and record once: the server's answer, or Timeout with an empty record
  // when none came within requestTimeoutSeconds of real time (or the connection went away).
  using CashShopInfoCallback =
      std::function<void(Engine::AckResponseCode responseCode, const ResponseCashShopInfoMessage& response)>;
  using CashShopBuyCallback =
      std::function<void(Engine::AckResponseCode responseCode, const ResponseCashShopBuyMessage& response)>;
  uint32_t RequestCashShopInfo(CashShopInfoCallback callback);
  uint32_t RequestCashShopBuy(int32_t dataId, CashShopBuyCallback callback);

  // ---- virtual operations of this layer --------------------------------------------------------
  // Empties the registries and the client state (the two client groups stay); the readiness
  // table and flags stay.
  virtual void Clean();
  // Server: the first registration of a connection stays; a character whose owner is not
  // connected here is refused.
  virtual void RegisterPlayerCharacter(INetPlayerCharacter* character);
  // Server: closes the character's storage, then drops its entries (an id or name entry only
  // while it still names the leaving connection).
  virtual void UnregisterPlayerCharacter(Engine::ConnectionId connectionId);

  // ---- server spawn sequence (BaseGameNetworkManagerSpawn.cpp) ---------------------------------
  // True once every readiness condition held, latched until the server's next online scene: at
  // least INSTANTIATES_OBJECTS_DELAY of real time since that scene loaded, and whatever the
  // "UpdateReadyToInstantiateObjectsStates" hooks add to the table.
  bool IsReadyToInstantiateObjects();
  // Starts the spawn sequence as a task nobody awaits. A sequence still running is cancelled at
  // its next step, so a second online scene never spawns its world twice.
  virtual void SpawnEntities();
  // Registers the scene's spawn areas' assets, its entity templates and the object pools.
  void RegisterEntities();
  bool IsSpawningEntities() const { return spawningEntities_; }

  // ---- buildings, storage access and respawn (BaseGameNetworkManagerWorld.cpp) -----------------
  // Server: instantiates the template of `saveData.entityId` at the stored pose, restores the
  // record into it, spawns it without owner, registers it and tells the clients it was built.
  // None for an entity id without template; an id already registered is refused (logged) and the
  // new instance destroyed.
  virtual IBuildingEntity* CreateBuildingEntity(const IBuildingSaveData& saveData, bool initialize);
  virtual void DestroyBuildingEntity(const std::string& id);
  // The registered building of that id as a T (an entity kind or one of its interfaces).
  template <class T>
  bool TryGetBuildingEntity(const std::string& id, T*& entity) const;
  // The map and position a character's save holds, by the game instance's position save mode.
  virtual std::string GetCurrentMapId(INetPlayerCharacter& character);
  virtual Engine::Vector3 GetCurrentPosition(INetPlayerCharacter& character);
  virtual void SetCurrentPosition(INetPlayerCharacter& character, const Engine::Vector3& position);
  // The limits of a storage: (0, 0) for a building storage that is not there, None and unknown
  // kinds.
  Storage GetStorage(const StorageId& storageId) const;
  // Whether the character may use the storage; None and unknown kinds are denied.
  bool CanAccessStorage(INetPlayerCharacter& character, const StorageId& storageId) const;
  // Warps the character to its respawn map at the spawn point of the current car's location; this
  // process's own player and car are moved there only when it is that player who respawns.
  virtual void RespawnCharacter(INetPlayerCharacter& character);
  // Server: the character exists here and is not already being moved to another map.
  virtual bool CanWarpCharacter(INetPlayerCharacter& character);
  // The sessions' view of a registered character (null when it gives none).
  static ISessionPlayerCharacter* SessionCharacterOf(INetPlayerCharacter& character);

  // ---- abstract operations: the game's manager supplies them ---------------------------------
  virtual void CreateParty(INetPlayerCharacter& character, bool shareExp, bool shareItem) = 0;
  virtual void CreateGuild(INetPlayerCharacter& character, const std::string& guildName) = 0;
  virtual void OpenStorage(INetPlayerCharacter& character) = 0;
  virtual void CloseStorage(INetPlayerCharacter& character) = 0;
  virtual void MoveItemToStorage(INetPlayerCharacter& character, const StorageId& storageId, int16_t nonEquipIndex,
                                 int16_t amount, int16_t storageItemIndex) = 0;
  virtual void MoveItemFromStorage(INetPlayerCharacter& character, const StorageId& storageId, int16_t storageItemIndex,
                                   int16_t amount, int16_t nonEquipIndex) = 0;
  virtual void SwapOrMergeStorageItem(INetPlayerCharacter& character, const StorageId& storageId, int16_t fromIndex,
                                      int16_t toIndex) = 0;
  // What a storage-holding building uses (no building: false, or a new list that is not kept).
  // The callbacks may be empty; a decrease reports the amount taken per storage index.
  using IncreaseStorageItemsCallback = std::function<void(bool success)>;
  using DecreaseStorageItemsCallback =
      std::function<void(bool success, const std::map<int32_t, int16_t>& decreasedItems)>;
  virtual void IncreaseStorageItems(const StorageId& storageId, const CharacterItem& addingItem,
                                    const IncreaseStorageItemsCallback& callback) = 0;
  virtual void DecreaseStorageItems(const StorageId& storageId, int32_t dataId, int16_t amount,
                                    const DecreaseStorageItemsCallback& callback) = 0;
  virtual bool IsStorageEntityOpen(IStorageEntity* storageEntity) = 0;
  virtual std::vector<CharacterItemPtr>& GetStorageEntityItems(IStorageEntity* storageEntity) = 0;
  virtual void DepositGold(INetPlayerCharacter& character, int32_t amount) = 0;
  virtual void WithdrawGold(INetPlayerCharacter& character, int32_t amount) = 0;
  virtual void DepositGuildGold(INetPlayerCharacter& character, int32_t amount) = 0;
  virtual void WithdrawGuildGold(INetPlayerCharacter& character, int32_t amount) = 0;
  virtual void FindCharacters(INetPlayerCharacter& character, const std::string& characterName) = 0;
  virtual void AddFriend(INetPlayerCharacter& character, const std::string& friendCharacterId) = 0;
  virtual void RemoveFriend(INetPlayerCharacter& character, const std::string& friendCharacterId) = 0;
  virtual void GetFriends(INetPlayerCharacter& character) = 0;
  virtual void WarpCharacter(INetPlayerCharacter& character, const std::string& mapName,
                             const Engine::Vector3& position, bool overrideRotation,
                             const Engine::Vector3& rotation) = 0;
  virtual void WarpCharacterToInstance(INetPlayerCharacter& character, const std::string& mapName,
                                       const Engine::Vector3& position, bool overrideRotation,
                                       const Engine::Vector3& rotation) = 0;
  virtual bool IsInstanceMap() = 0;

  void Awake() override;
  void OnDestroy() override;

  // ---- spawning for spawn areas and summons (ISpawnNetwork) --------------------------------------
  void RegisterSpawnableTemplate(BaseGameEntity& asset) override;
  void SpawnOwnedByServer(BaseGameEntity& entity) override;
  Engine::NetGameManager* GameManager() override { return this; }

  // The layer's own processing, then the presence tick.
  void OnAfterFrame() override;

  // ---- live characters as the social rules see them --------------------------------------------
  // The stored record of a registered character (null when it gives none).
  static IPlayerCharacterData* CharacterRecordOf(INetPlayerCharacter& character);
  // The guild title, dealing link and game-master level of a character (null when it gives none).
  static ISocialPlayerCharacter* SocialCharacterOf(INetPlayerCharacter& character);
  static Engine::ConnectionId ConnectionOf(INetPlayerCharacter& character);

  // ---- presence (BaseGameNetworkManagerPresence.cpp) -------------------------------------------
  // Client: asks the server whether the character is online, at most once per 1.5 s of real
  // time per character; a host reads its server's stamps and asks nothing.
  static void RequestOnlineCharacter(const std::string& characterId);
  static constexpr float kOnlineRequestThrottle = 1.5f;
  virtual void UpdateOnlineCharacter(INetPlayerCharacter& character);
  // Server: stamps every registered character, refreshes its member record in its party and
  // guild, and sends each of those connections its groups' whole member lists.
  virtual void UpdateOnlineCharacters();
  void SendUpdatePartyMembersToClient(Engine::ConnectionId connectionId, const PartyData& party);
  void SendUpdateGuildMembersToClient(Engine::ConnectionId connectionId, const GuildData* guild);

  // ---- chat (BaseGameNetworkManagerChat.cpp) ----------------------------------------------------
  // Client: sends a line to the server (nothing unless connected). The server does not rely on
  // the sender or the channel id a client writes.
  virtual void EnterChat(ChatChannel channel, const std::string& message, const std::string& senderName,
                         const std::string& receiverName);
  // The line with its party or guild id taken from the sender's own character.
  ChatMessage FillChatChannelId(const ChatMessage& chatMessage) const;
  // Server: delivers one line by its channel; every refusal drops it silently.
  virtual void ReadChatMessage(const ChatMessage& chatMessage);

  // ---- parties (BaseGameNetworkManagerParty.cpp) ------------------------------------------------
  // Each check returns false silently for a missing character or where this process is not the
  // server; a refusal sends one notice to one connection. Out-parameters are filled as far as the
  // check read them, also when it refuses.
  virtual bool CanCreateParty(INetPlayerCharacter* character);
  virtual bool CanChangePartyLeader(INetPlayerCharacter* character, const std::string& characterId, int32_t& partyId,
                                    PartyData*& party);
  virtual bool CanPartySetting(INetPlayerCharacter* character, int32_t& partyId, PartyData*& party);
  // The target is looked up by object id among the spawned player characters.
  virtual bool CanSendPartyInvitation(INetPlayerCharacter* inviteCharacter, uint32_t objectId,
                                      INetPlayerCharacter*& targetCharacter);
  virtual bool CanAddPartyMember(INetPlayerCharacter* inviteCharacter, INetPlayerCharacter* acceptCharacter,
                                 int32_t& partyId, PartyData*& party);
  virtual bool CanKickFromParty(INetPlayerCharacter* character, const std::string& characterId, int32_t& partyId,
                                PartyData*& party);
  virtual bool CanLeaveParty(INetPlayerCharacter* character, int32_t& partyId, PartyData*& party);
  virtual void CreateParty(INetPlayerCharacter& character, bool shareExp, bool shareItem, int32_t partyId);
  virtual void ChangePartyLeader(INetPlayerCharacter& character, const std::string& characterId);
  virtual void PartySetting(INetPlayerCharacter& character, bool shareExp, bool shareItem);
  virtual void AddPartyMember(INetPlayerCharacter* inviteCharacter, INetPlayerCharacter* acceptCharacter);
  virtual void KickFromParty(INetPlayerCharacter& character, const std::string& characterId);
  virtual void LeaveParty(INetPlayerCharacter& character);

  // ---- guilds (BaseGameNetworkManagerGuild.cpp) -------------------------------------------------
  // Text lengths are counted in UTF-16 code units; guild names are not compared with each other.
  virtual bool CanCreateGuild(INetPlayerCharacter* character, const std::string& guildName);
  virtual bool CanChangeGuildLeader(INetPlayerCharacter* character, const std::string& characterId, int32_t& guildId,
                                    GuildData*& guild);
  virtual bool CanSetGuildMessage(INetPlayerCharacter* character, const std::string& guildMessage, int32_t& guildId,
                                  GuildData*& guild);
  virtual bool CanSetGuildRole(INetPlayerCharacter* character, uint8_t guildRole, const std::string& roleName,
                               int32_t& guildId, GuildData*& guild);
  virtual bool CanSetGuildMemberRole(INetPlayerCharacter* character, int32_t& guildId, GuildData*& guild);
  virtual bool CanSendGuildInvitation(INetPlayerCharacter* inviteCharacter, uint32_t objectId,
                                      INetPlayerCharacter*& targetCharacter);
  virtual bool CanAddGuildMember(INetPlayerCharacter* inviteCharacter, INetPlayerCharacter* acceptCharacter,
                                 int32_t& guildId, GuildData*& guild);
  virtual bool CanKickFromGuild(INetPlayerCharacter* character, const std::string& characterId, int32_t& guildId,
                                GuildData*& guild);
  virtual bool CanLeaveGuild(INetPlayerCharacter* character, int32_t& guildId, GuildData*& guild);
  virtual bool CanIncreaseGuildExp(INetPlayerCharacter* character, int32_t exp, int32_t& guildId, GuildData*& guild);
  virtual bool CanAddGuildSkill(INetPlayerCharacter* character, int32_t dataId, int32_t& guildId, GuildData*& guild);
  // Never a notice: the character's own guild-skill handler makes its own tests.
  virtual bool CanUseGuildSkill(INetPlayerCharacter* character, int32_t dataId, int32_t& guildId, GuildData*& guild);
  virtual void CreateGuild(INetPlayerCharacter& character, const std::string& guildName, int32_t guildId);
  virtual void ChangeGuildLeader(INetPlayerCharacter& character, const std::string& characterId);
  virtual void SetGuildMessage(INetPlayerCharacter& character, const std::string& guildMessage);
  virtual void SetGuildRole(INetPlayerCharacter& character, uint8_t guildRole, const std::string& roleName,
                            bool canInvite, bool canKick, uint8_t shareExpPercentage);
  virtual void SetGuildMemberRole(INetPlayerCharacter& character, const std::string& characterId, uint8_t guildRole);
  virtual void AddGuildMember(INetPlayerCharacter* inviteCharacter, INetPlayerCharacter* acceptCharacter);
  virtual void KickFromGuild(INetPlayerCharacter& character, const std::string& characterId);
  virtual void LeaveGuild(INetPlayerCharacter& character);
  virtual void IncreaseGuildExp(INetPlayerCharacter& character, int32_t exp);
  virtual void AddGuildSkill(INetPlayerCharacter& character, int32_t dataId);

  // ---- social update senders (BaseGameNetworkManagerSocialSend.cpp) ----------------------------
  // A ToClient form sends to one connection; a ToClients form to every member whose character is
  // registered on this server, in member order (the group-wide Add and Remove skip the member
  // they are about). A missing group sends nothing.
  void SendCreatePartyToClient(Engine::ConnectionId connectionId, const PartyData& party);
  void SendChangePartyLeaderToClient(Engine::ConnectionId connectionId, const PartyData& party);
  void SendChangePartyLeaderToClients(const PartyData* party);
  void SendPartySettingToClient(Engine::ConnectionId connectionId, const PartyData& party);
  void SendPartySettingToClients(const PartyData* party);
  void SendPartyTerminateToClient(Engine::ConnectionId connectionId, int32_t id);
  void SendAddPartyMemberToClient(Engine::ConnectionId connectionId, int32_t id, const std::string& characterId,
                                  const std::string& characterName, int32_t dataId, int16_t level);
  void SendAddPartyMembersToClient(Engine::ConnectionId connectionId, const PartyData& party);
  void SendAddPartyMemberToClients(const PartyData* party, const std::string& characterId,
                                   const std::string& characterName, int32_t dataId, int16_t level);
  void SendUpdatePartyMemberToClient(Engine::ConnectionId connectionId, int32_t id, bool isOnline,
                                     const SocialCharacterData& member);
  void SendRemovePartyMemberToClient(Engine::ConnectionId connectionId, int32_t id, const std::string& characterId);
  void SendRemovePartyMemberToClients(const PartyData* party, const std::string& characterId);

  void SendCreateGuildToClient(Engine::ConnectionId connectionId, const GuildData& guild);
  void SendChangeGuildLeaderToClient(Engine::ConnectionId connectionId, const GuildData& guild);
  void SendChangeGuildLeaderToClients(const GuildData* guild);
  void SendSetGuildMessageToClient(Engine::ConnectionId connectionId, const GuildData& guild);
  void SendSetGuildMessageToClients(const GuildData* guild);
  void SendSetGuildRoleToClient(Engine::ConnectionId connectionId, int32_t id, uint8_t guildRole,
                                const std::string& roleName, bool canInvite, bool canKick, uint8_t shareExpPercentage);
  void SendSetGuildRoleToClients(const GuildData* guild, uint8_t guildRole, const std::string& roleName, bool canInvite,
                                 bool canKick, uint8_t shareExpPercentage);
  void SendSetGuildRolesToClient(Engine::ConnectionId connectionId, const GuildData& guild);
  void SendSetGuildMemberRoleToClient(Engine::ConnectionId connectionId, int32_t id, const std::string& characterId,
                                      uint8_t guildRole);
  void SendSetGuildMemberRoleToClients(const GuildData* guild, const std::string& characterId, uint8_t guildRole);
  void SendSetGuildMemberRolesToClient(Engine::ConnectionId connectionId, const GuildData& guild);
  void SendGuildTerminateToClient(Engine::ConnectionId connectionId, int32_t id);
  void SendAddGuildMemberToClient(Engine::ConnectionId connectionId, int32_t id, const std::string& characterId,
                                  const std::string& characterName, int32_t dataId, int16_t level);
  void SendAddGuildMembersToClient(Engine::ConnectionId connectionId, const GuildData& guild);
  void SendAddGuildMemberToClients(const GuildData* guild, const std::string& characterId,
                                   const std::string& characterName, int32_t dataId, int16_t level);
  void SendUpdateGuildMemberToClient(Engine::ConnectionId connectionId, int32_t id, bool isOnline,
                                     const SocialCharacterData& member);
  void SendRemoveGuildMemberToClient(Engine::ConnectionId connectionId, int32_t id, const std::string& characterId);
  void SendRemoveGuildMemberToClients(const GuildData* guild, const std::string& characterId);
  void SendSetGuildSkillLevelToClient(Engine::ConnectionId connectionId, int32_t id, int32_t dataId, int16_t level);
  void SendSetGuildSkillLevelsToClient(Engine::ConnectionId connectionId, const GuildData& guild);
  void SendSetGuildSkillLevelToClients(const GuildData* guild, int32_t dataId);
  void SendSetGuildGoldToClient(Engine::ConnectionId connectionId, int32_t id, int32_t gold);
  void SendSetGuildGoldToClient(Engine::ConnectionId connectionId, const GuildData& guild);
  void SendSetGuildGoldToClients(const GuildData* guild);
  void SendGuildLevelExpSkillPointToClient(Engine::ConnectionId connectionId, const GuildData& guild);
  void SendGuildLevelExpSkillPointToClients(const GuildData* guild);
  void SendUpdateFoundCharactersToClient(Engine::ConnectionId connectionId,
                                         const std::vector<SocialCharacterData>& members);
  void SendUpdateFriendsToClient(Engine::ConnectionId connectionId, const std::vector<SocialCharacterData>& members);

 protected:
  // ---- message registration and handlers -------------------------------------------------------
  void RegisterClientMessages() override;
  void RegisterServerMessages() override;

  // Each handler reads its whole message before it acts: a payload that does not read (short,
  // over-long, a bad count) throws, and the layer drops it with a log line and counts it against
  // its sender; nothing has changed.
  virtual void HandleGameMessageAtClient(Engine::NetMessage& message);
  virtual void HandleWarpAtClient(Engine::NetMessage& message);
  virtual void HandleChatAtClient(Engine::NetMessage& message);
  // The cash-shop answers go back to the waiting request.
  virtual void HandleResponseCashShopInfo(Engine::NetMessage& message);
  virtual void HandleResponseCashShopBuy(Engine::NetMessage& message);
  virtual void HandleUpdatePartyMemberAtClient(Engine::NetMessage& message);
  virtual void HandleUpdatePartyAtClient(Engine::NetMessage& message);
  virtual void HandleUpdateGuildMemberAtClient(Engine::NetMessage& message);
  virtual void HandleUpdateGuildAtClient(Engine::NetMessage& message);
  virtual void HandleUpdateMapInfoAtClient(Engine::NetMessage& message);
  virtual void HandleUpdateFoundCharactersAtClient(Engine::NetMessage& message);
  virtual void HandleUpdateFriendsAtClient(Engine::NetMessage& message);
  virtual void HandleNotifyOnlineCharacterAtClient(Engine::NetMessage& message);
  virtual void HandleNotifyRewardExpAtClient(Engine::NetMessage& message);
  virtual void HandleNotifyRewardGoldAtClient(Engine::NetMessage& message);
  virtual void HandleNotifyRewardItemAtClient(Engine::NetMessage& message);

  // The line goes on under the sending connection's own character name; a connection without a
  // registered character is dropped.
  virtual void HandleChatAtServer(Engine::NetMessage& message);
  // Server handlers of the cash shop: a manager without a shop refuses every request with
  // NotAvailable under the request's acknowledgement id.
  virtual void HandleRequestCashShopInfo(Engine::NetMessage& message);
  virtual void HandleRequestCashShopBuy(Engine::NetMessage& message);
  // Answers a presence question only when the character is online here.
  virtual void HandleRequestOnlineCharacter(Engine::NetMessage& message);

  // The spawn sequence's steps before and after the world's entities; each base version waits
  // one frame.
  virtual Engine::Task<> PreSpawnEntities();
  virtual Engine::Task<> PostSpawnEntities();

  // ---- the layer's lifecycle ---------------------------------------------------------------------
  void OnServerOnlineSceneLoaded() override;
  void OnStartServer() override;
  void OnStopServer() override;
  void OnStartClient() override;
  void OnStopClient() override;
  void OnPeerConnected(Engine::ConnectionId connection) override;
  void OnClientDisconnected(const Engine::DisconnectInfo& info) override;
  void OnClientOnlineSceneLoaded() override;

  // Takes the character out of its party or guild (its record's ids, role and guild name).
  void ClearParty(INetPlayerCharacter& character);
  void ClearGuild(INetPlayerCharacter& character);

 private:
  void AddSpawnable(Engine::GameObject* prefab, std::vector<Engine::GameObject*>& list) const;
  void RegisterSpawnables();
  void RegisterSpawnableIdentity(Engine::GameObject& prefab, Engine::NetworkIdentity& identity);
  Engine::Task<> SpawnEntitiesRun(uint64_t run);
  // Reports progress unless the run was cancelled; false when it was.
  bool SpawnRunGoesOn(uint64_t run) const { return run == spawnRun_ && IsServer(); }
  Engine::Task<> SpawnWarpPortals(uint64_t run);
  Engine::Task<> SpawnNpcs(uint64_t run);
  template <class Area>
  Engine::Task<> SpawnAreas(uint64_t run, float bandStart, float bandWidth);
  void SpawnServerCharacter();
  // The connection of every member of `group` whose character is registered here, in member
  // order, without the member `skipCharacterId` (none skipped when empty).
  std::vector<Engine::ConnectionId> LiveMemberConnections(const SocialGroupData& group,
                                                          const std::string& skipCharacterId = {}) const;
  // Sends the notice to the character's connection and answers false.
  bool Refuse(INetPlayerCharacter& character, GameMessage::Type type);

  uint64_t spawnRun_ = 0;
  bool spawningEntities_ = false;
  std::string spawnSceneName_;
  ChatLineGate chatLines_;
};

template <class T>
bool BaseGameNetworkManager::TryGetBuildingEntity(const std::string& id, T*& entity) const {
  entity = nullptr;
  const auto& registry = State().buildingEntities;
  auto it = registry.find(id);
  if (it == registry.end()) return false;
  entity = dynamic_cast<T*>(it->second.Get());
  return entity != nullptr;
}

}  // namespace Varkendel
