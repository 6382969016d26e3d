#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "definitions/core/BaseGameSaveSystem.h"
#include "engine/core/Event.h"
#include "engine/net/NetworkDiscovery.h"
#include "net/BaseGameNetworkManager.h"
#include "net/lan/LanGameTypes.h"

class NetworkSetting;

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

// The network game manager the game runs: a game on one device (an offline host in this process)
// or on the local network (a host others discover and join, or a client of one). It carries the
// player's character in each client's ready message, queues the players that arrive before the
// world has been spawned, hands the world's saved buildings and storages to the save system
// before spawning, and moves the whole game to another map when the host's character warps
// there. Its log lines carry the tag "[LanRpgNetworkManager]".
//
// Warps and saving are in NetworkManagerWarp.cpp, the storage operations in
// NetworkManagerStorage.cpp, gold, the character search and friends in NetworkManagerGold.cpp
// and the cash shop in NetworkManagerCashShop.cpp.
class NetworkManager : public Varkendel::BaseGameNetworkManager {
 public:
  static constexpr const char* kLogTag = "[LanRpgNetworkManager] ";

  GameStartType startType = GameStartType::Client;
  // A Host start without a client of its own: a dedicated LAN host. Its selected character is
  // the world's record (the save name of the world and storage files, the map, the name that
  // discovery answers with); every player's character is saved here as it leaves and at SaveGame.
  bool dedicatedServer = false;
  std::shared_ptr<PlayerCharacterData> selectedCharacter;
  // Only the host's own character is a game master unless the scene object says otherwise.
  EnableGmCommandType enableGmCommands = EnableGmCommandType::HostOnly;
  int32_t nextPartyId = 1;
  int32_t nextGuildId = 1;
  BaseGameSaveSystem::StorageItems storageItems;
  std::unordered_map<Varkendel::StorageId, std::set<uint32_t>> usingStorageCharacters;
  std::vector<PendingSpawnPlayerCharacter> pendingSpawnPlayerCharacters;
  Engine::NetworkDiscovery* CacheDiscovery = nullptr;
  bool writeAddonLog = false;
  // The "[LanRpgNetworkManager]" lines about ready records.
  bool writeDeveloperLog = false;

  // A ready record was queued (connection, record).
  Engine::Event<Engine::ConnectionId, const PlayerCharacterData&> onReadyRecordQueued;
  // The spawn sequence has finished: players may be spawned.
  Engine::Event<> onPlayersAllowed;
  // A save of the world or the storages could not be read: the world started without it (the
  // file was kept aside) and nothing is saved over it in this game. The text says which.
  Engine::Event<const std::string&> onUnreadableSave;
  // The spawn seams were asked for a character (connection, record) and for the car.
  Engine::Event<Engine::ConnectionId, const PlayerCharacterData&> onCharacterSpawnStarted;
  Engine::Event<> onVehicleSpawnStarted;
  // A player's character left the server with its connection (connection, character name).
  Engine::Event<Engine::ConnectionId, const std::string&> onPlayerLeft;

  NetworkManager();

  BaseGameSaveSystem* SaveSystem() const;

  // Starts a game by startType with the game instance's network settings. Where the map must be
  // loaded first (enterMapFirst is set), the start is handed to it instead.
  void StartGame();
  // The start itself, on the scene that is up now.
  void StartGameHere();
  // The running game loads its map's scene over frames, and a game may only start once the map
  // is up: when set, StartGame calls this, which loads the map and then calls StartGameHere.
  std::function<void()> enterMapFirst;
  // The discovery key, port and probe period of the network settings, on CacheDiscovery.
  void ApplyDiscoverySettings();
  // This process's own player character (none before it is spawned).
  Varkendel::INetPlayerCharacter* HostCharacter() const;

  // Starts the character spawn routine of one connection, and the car spawn routine; without a
  // player spawning in this world they log that it is not available yet.
  void SpawnPlayerCharacter(Engine::ConnectionId connectionId, std::shared_ptr<PlayerCharacterData> record);
  void SpawnPlayerVehicle();

  // Writes the player's character and, on the server, the world and the storages; a dedicated
  // server writes every player's character instead of its own.
  void SaveGame();

  void Clean() override;
  void OnAfterFrame() override;

  // ---- the game's operations -----------------------------------------------------------------
  // The next id of the counter, which advances also when the party or guild is refused.
  using BaseGameNetworkManager::CreateGuild;
  using BaseGameNetworkManager::CreateParty;
  void CreateParty(Varkendel::INetPlayerCharacter& character, bool shareExp, bool shareItem) override;
  void CreateGuild(Varkendel::INetPlayerCharacter& character, const std::string& guildName) override;
  void OpenStorage(Varkendel::INetPlayerCharacter& character) override;
  void CloseStorage(Varkendel::INetPlayerCharacter& character) override;
  void MoveItemToStorage(Varkendel::INetPlayerCharacter& character, const Varkendel::StorageId& storageId,
                         int16_t nonEquipIndex, int16_t amount, int16_t storageItemIndex) override;
  void MoveItemFromStorage(Varkendel::INetPlayerCharacter& character, const Varkendel::StorageId& storageId,
                           int16_t storageItemIndex, int16_t amount, int16_t nonEquipIndex) override;
  void SwapOrMergeStorageItem(Varkendel::INetPlayerCharacter& character, const Varkendel::StorageId& storageId,
                              int16_t fromIndex, int16_t toIndex) override;
  void IncreaseStorageItems(const Varkendel::StorageId& storageId, const CharacterItem& addingItem,
                            const IncreaseStorageItemsCallback& callback) override;
  void DecreaseStorageItems(const Varkendel::StorageId& storageId, int32_t dataId, int16_t amount,
                            const DecreaseStorageItemsCallback& callback) override;
  bool IsStorageEntityOpen(Varkendel::IStorageEntity* storageEntity) override;
  std::vector<CharacterItemPtr>& GetStorageEntityItems(Varkendel::IStorageEntity* storageEntity) override;
  void DepositGold(Varkendel::INetPlayerCharacter& character, int32_t amount) override;
  void WithdrawGold(Varkendel::INetPlayerCharacter& character, int32_t amount) override;
  void DepositGuildGold(Varkendel::INetPlayerCharacter& character, int32_t amount) override;
  void WithdrawGuildGold(Varkendel::INetPlayerCharacter& character, int32_t amount) override;
  void FindCharacters(Varkendel::INetPlayerCharacter& character, const std::string& characterName) override;
  void AddFriend(Varkendel::INetPlayerCharacter& character, const std::string& friendCharacterId) override;
  void RemoveFriend(Varkendel::INetPlayerCharacter& character, const std::string& friendCharacterId) override;
  void GetFriends(Varkendel::INetPlayerCharacter& character) override;
  // A point of the current map is a teleport; another map moves the whole game there, and only
  // the host's own character may do that.
  void WarpCharacter(Varkendel::INetPlayerCharacter& character, const std::string& mapName,
                     const Engine::Vector3& position, bool overrideRotation, const Engine::Vector3& rotation) override;
  // This manager has no instance maps: the same as WarpCharacter.
  void WarpCharacterToInstance(Varkendel::INetPlayerCharacter& character, const std::string& mapName,
                               const Engine::Vector3& position, bool overrideRotation,
                               const Engine::Vector3& rotation) override;
  bool IsInstanceMap() override { return false; }

  void Awake() override;

  template <class V>
  void Fields(V& v) {
    v("enableGmCommands", enableGmCommands);
    v("writeAddonLog", writeAddonLog);
    v("writeDeveloperLog", writeDeveloperLog);
    v("logInfo", logInfo);
  }

 protected:
  void OnPeerDisconnected(Engine::ConnectionId connection, const Engine::DisconnectInfo& info) override;
  void OnStartServer() override;
  void OnStopHost() override;
  void OnServerOnlineSceneLoaded() override;
  void SerializeClientReadyExtra(Engine::NetWriter& writer) override;
  void DeserializeClientReadyExtra(Engine::ConnectionId connection, Engine::NetReader& reader) override;
  Engine::Task<> PreSpawnEntities() override;
  // Where a dedicated server keeps a player's character as it leaves and at SaveGame: its own
  // save files here; a server of another kind keeps it elsewhere.
  virtual void SaveDedicatedCharacter(const IPlayerCharacterData& record);
  // Whether a dedicated server writes the world's buildings and storages to its own files.
  virtual bool SavesWorldLocally() const { return true; }
  void HandleRequestCashShopInfo(Engine::NetMessage& message) override;
  void HandleRequestCashShopBuy(Engine::NetMessage& message) override;

  // The demonstration hooks: one log line each when writeAddonLog is on.
  void DevExtDemo_RegisterClientMessages();
  void DevExtDemo_RegisterServerMessages();
  void DevExtDemo_Init();
  void DevExtDemo_OnClientOnlineSceneLoaded();
  void DevExtDemo_OnServerOnlineSceneLoaded();

 private:
  static void RegisterOwnHooks();
  NetworkSetting* Settings() const;
  // The map of the selected character and its scene as the online scene.
  void TakeMapFromSelectedCharacter();
  // Why a ready record may not enter (empty when it may).
  std::string RefusalOf(const PlayerCharacterData& record) const;
  void AddonLog(const std::string& text) const;

  // ---- storage steps (NetworkManagerStorage.cpp) ----
  // The storage's list, created empty when missing.
  std::vector<CharacterItemPtr>& StorageListOf(const Varkendel::StorageId& storageId);
  // The character's record when this process is the server and the character may use the
  // storage; otherwise none, after the refusal notice where the storage was denied.
  IPlayerCharacterData* StorageUser(Varkendel::INetPlayerCharacter& character, const Varkendel::StorageId& storageId);
  static bool IsTrading(Varkendel::INetPlayerCharacter& character);
  // Pads the list to the storage's slot limit, then gives each character that has the storage
  // open its own copy of the list.
  void PadAndPublish(const Varkendel::StorageId& storageId);
  // The building storage of the entity (none when the entity is no placed building).
  static bool BuildingStorageIdOf(Varkendel::IStorageEntity* storageEntity, Varkendel::StorageId& storageId);
  // Drops the character from the users of every storage.
  void ForgetStorageUser(uint32_t objectId);
  // Whether the character still stands within reach of the storage: a building storage's
  // building, or the spot where it opened its own or its guild's storage. Refuses with
  // CharacterIsTooFar.
  bool WithinStorageReach(Varkendel::INetPlayerCharacter& character, const Varkendel::StorageId& storageId);
  // ---- gold (NetworkManagerGold.cpp) ----
  // The character's record when this process is the server and the amount is above 0.
  IPlayerCharacterData* GoldUser(Varkendel::INetPlayerCharacter& character, int32_t amount, const char* what);
  // The guild of the character's guild id when the character is one of its members.
  bool GuildOf(Varkendel::INetPlayerCharacter& character, const IPlayerCharacterData& record,
               Varkendel::GuildData*& guild) const;

  std::vector<CharacterItemPtr> detachedStorageItems_;
  // Where each character (by object id) stood when it opened the storage it holds.
  std::unordered_map<uint32_t, Engine::Vector3> storageOpenedAt_;
  bool playersAllowedSeen_ = false;
};

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
