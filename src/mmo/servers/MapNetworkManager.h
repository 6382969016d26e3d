#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/net/NetTypes.h"
#include "mmo/messages/MmoLoginIdentity.h"
#include "mmo/servers/IAppServer.h"
#include "mmo/servers/IChatRelayReceiver.h"
#include "mmo/servers/InstanceIdleWatch.h"
#include "net/lan/NetworkManager.h"

class IPlayerCharacterData;

namespace Varkendel {
struct ChatMessage;
struct UpdateGuildMessage;
struct UpdatePartyMessage;
struct UpdateSocialMemberMessage;
}  // namespace Varkendel

namespace Varkendel::MMO {

class CentralAppServerRegister;
struct UpdateUserCharacterMessage;

// The network game manager of the multi-server mode. A player's client uses it for its link to
// a map server: its ready message carries the login identity, and a warp the server sends
// reconnects it to the named map server with the same online scene. A map-server process runs it
// as a dedicated server of one map (sessions, spawn, warp portals and monsters as the LAN host
// plays them): it presents itself to the central server as an app server (IAppServer) through
// its register, made at creation and pumped after each frame while serving; it spawns only
// players the central server confirmed (onLoginIdentity), keeps no character files of its own
// (onSaveCharacter), and applies the party and guild changes other map servers relay through the
// chat server. A warp to another map goes through the central server (onWarpCharacter), which
// names the map server the player reconnects to. Its players' party, guild, storage, gold,
// friend, search and instance-warp requests have no effect.
//
// The relayed updates are in MapNetworkManagerRelays.cpp, the operations without effect in
// MapNetworkManagerOperations.cpp, the client's side in MapNetworkManagerClient.cpp, the warps
// between map servers in MapNetworkManagerWarp.cpp.
class MapNetworkManager : public GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager,
                          public IAppServer,
                          public IChatRelayReceiver {
 public:
  static constexpr const char* kLogTag = "[MapNetworkManager] ";
  // The longest host name a warp may name.
  static constexpr size_t kMaxWarpAddressBytes = 253;
  // How long a player sent to another map server may stay connected here before it is let go.
  static constexpr double kWarpLeaveSeconds = 10;

  // Settings.
  std::string centralNetworkAddress = "127.0.0.1";
  int32_t centralNetworkPort = 6000;
  // Where players reach this map server; told to the central server.
  std::string machineAddress = "127.0.0.1";

  // The instance this server plays (empty: an ordinary map) and where its players arrive.
  std::string MapInstanceId;
  Engine::Vector3 MapInstanceWarpToPosition;
  bool MapInstanceWarpOverrideRotation = false;
  Engine::Vector3 MapInstanceWarpToRotation;
  // An instance's server ends itself once no player has been connected for instanceIdleSeconds
  // since the last one left, or when none arrived within instanceFirstPlayerSeconds of its start:
  // after the saves on their way (savesWaiting, at most kInstanceEndSaveSeconds) it leaves the
  // central server, which forgets it, and InstanceEnded tells its owner to stop serving.
  static constexpr double kInstanceEndSaveSeconds = 10;
  double instanceIdleSeconds = 60;
  double instanceFirstPlayerSeconds = 120;
  // Server: how many saves of characters still wait for the central server's answer.
  std::function<size_t()> savesWaiting;

  // Server: a ready message's identity, to be checked with the central server; that check spawns
  // the confirmed character (SpawnPlayerCharacter). Unset, every player is refused.
  std::function<void(Engine::ConnectionId connection, const MapLoginIdentity& identity)> onLoginIdentity;
  // Server: a player's character to keep, as it leaves and when the game is saved.
  std::function<void(const PlayerCharacterData& record)> onSaveCharacter;
  // Server: a player's chat line of a channel that reaches beyond this server (Global, Whisper,
  // Party, Guild). While linked to the chat server the link sends the line on (true) and it
  // reaches this server's players from the relay (OnChatMessageReceive); otherwise (unset, or
  // false) they get it at once. Local and System lines stay here, and so does a whisper to a
  // player here; the sender of a whisper sent on sees it at once, and the copy the relay sends
  // back is not handed on again.
  std::function<bool(const ChatMessage& message)> relayChat;
  // Server: where a warp to another map takes a player, and at which place.
  struct MapWarpRequest {
    std::string mapName;
    Engine::Vector3 position;
    bool overrideRotation = false;
    Engine::Vector3 rotation;
    bool toInstance = false;  // to a new instance of the map, which a map spawner starts
  };
  // Server: asks the central server to move the player on `connection` (its character as played
  // here) to the server of another map; the answer comes back as MoveToMapServer or WarpRefused.
  // Unset, such warps are refused.
  std::function<void(Engine::ConnectionId connection, std::shared_ptr<PlayerCharacterData> record,
                     const MapWarpRequest& warp)>
      onWarpCharacter;

  MapNetworkManager();

  template <class V>
  void Fields(V& v) {
    NetworkManager::Fields(v);
    v("centralNetworkAddress", centralNetworkAddress);
    v("centralNetworkPort", centralNetworkPort);
    v("machineAddress", machineAddress);
  }

  // The connection to the central server (made at creation).
  CentralAppServerRegister* CentralRegister() const { return register_; }

  // ---- IAppServer ----
  std::string CentralNetworkAddress() const override { return centralNetworkAddress; }
  int32_t CentralNetworkPort() const override { return centralNetworkPort; }
  std::string AppAddress() const override { return machineAddress; }
  int32_t AppPort() const override;
  std::string AppExtra() const override;
  CentralServerPeerType PeerType() const override;

  bool IsInstanceMap() override { return !MapInstanceId.empty(); }
  // Server: whether this instance ended itself (see instanceIdleSeconds).
  bool InstanceEnded() const { return instanceEnded_; }

  // Whether a warp may go to this address and port: a host name or an IP literal of printable
  // characters within the cap, and a port 1 to 65535. Empty when it may, else why not.
  static std::string WarpTargetProblem(const std::string& address, int32_t port);

  // Server: sends the player on `connection` to the map server at `address`:`port` (the warp
  // message; the client reconnects there with its identity) and saves it here no more: the
  // central server stored it on its new map. A client still here kWarpLeaveSeconds later is
  // disconnected. An address or port that cannot be one is refused.
  void MoveToMapServer(Engine::ConnectionId connection, const std::string& address, int32_t port);
  // Server: the warp of the player on `connection` did not go through; it plays on here.
  void WarpRefused(Engine::ConnectionId connection, const std::string& why);
  bool IsWarpingAway(Engine::ConnectionId connection) const { return warping_.count(connection) > 0; }
  // Server: the character of the player on `connection` arrives by a warp: once spawned it is put
  // at this position and rotation instead of the map's spawn point.
  void PlaceOnArrival(Engine::ConnectionId connection, const Engine::Vector3& position,
                      const Engine::Vector3& rotation);
  void RegisterPlayerCharacter(INetPlayerCharacter* character) override;

  // ---- what the chat server relays (the chat client calls these) ----
  void OnChatServerConnected() override;
  void OnChatMessageReceive(const ChatMessage& message) override;
  bool TakesRelayedWhisperFor(std::string_view receiver) const override;
  void OnUpdateMapUser(const UpdateUserCharacterMessage& message) override;
  void OnUpdatePartyMember(const UpdateSocialMemberMessage& message) override;
  void OnUpdateParty(const UpdatePartyMessage& message) override;
  void OnUpdateGuildMember(const UpdateSocialMemberMessage& message) override;
  void OnUpdateGuild(const UpdateGuildMessage& message) override;

  // ---- operations without effect on a map server ----
  using NetworkManager::CreateGuild;
  using NetworkManager::CreateParty;
  std::string GetCurrentMapId(INetPlayerCharacter& character) override;
  Engine::Vector3 GetCurrentPosition(INetPlayerCharacter& character) override;
  void CreateParty(INetPlayerCharacter& character, bool shareExp, bool shareItem) override;
  void ChangePartyLeader(INetPlayerCharacter& character, const std::string& characterId) override;
  void PartySetting(INetPlayerCharacter& character, bool shareExp, bool shareItem) override;
  void AddPartyMember(INetPlayerCharacter* inviteCharacter, INetPlayerCharacter* acceptCharacter) override;
  void KickFromParty(INetPlayerCharacter& character, const std::string& characterId) override;
  void LeaveParty(INetPlayerCharacter& character) override;
  void CreateGuild(INetPlayerCharacter& character, const std::string& guildName) override;
  void ChangeGuildLeader(INetPlayerCharacter& character, const std::string& characterId) override;
  void SetGuildMessage(INetPlayerCharacter& character, const std::string& guildMessage) override;
  void SetGuildRole(INetPlayerCharacter& character, uint8_t guildRole, const std::string& roleName, bool canInvite,
                    bool canKick, uint8_t shareExpPercentage) override;
  void SetGuildMemberRole(INetPlayerCharacter& character, const std::string& characterId, uint8_t guildRole) override;
  void AddGuildMember(INetPlayerCharacter* inviteCharacter, INetPlayerCharacter* acceptCharacter) override;
  void KickFromGuild(INetPlayerCharacter& character, const std::string& characterId) override;
  void LeaveGuild(INetPlayerCharacter& character) override;
  void IncreaseGuildExp(INetPlayerCharacter& character, int32_t exp) override;
  void AddGuildSkill(INetPlayerCharacter& character, int32_t dataId) override;
  void OpenStorage(INetPlayerCharacter& character) override;
  void CloseStorage(INetPlayerCharacter& character) override;
  void MoveItemToStorage(INetPlayerCharacter& character, const StorageId& storageId, int16_t nonEquipIndex,
                         int16_t amount, int16_t storageItemIndex) override;
  void MoveItemFromStorage(INetPlayerCharacter& character, const StorageId& storageId, int16_t storageItemIndex,
                           int16_t amount, int16_t nonEquipIndex) override;
  void SwapOrMergeStorageItem(INetPlayerCharacter& character, const StorageId& storageId, int16_t fromIndex,
                              int16_t toIndex) override;
  void IncreaseStorageItems(const StorageId& storageId, const CharacterItem& addingItem,
                            const IncreaseStorageItemsCallback& callback) override;
  void DecreaseStorageItems(const StorageId& storageId, int32_t dataId, int16_t amount,
                            const DecreaseStorageItemsCallback& callback) override;
  bool IsStorageEntityOpen(IStorageEntity* storageEntity) override;
  std::vector<CharacterItemPtr>& GetStorageEntityItems(IStorageEntity* storageEntity) override;
  void DepositGold(INetPlayerCharacter& character, int32_t amount) override;
  void WithdrawGold(INetPlayerCharacter& character, int32_t amount) override;
  void DepositGuildGold(INetPlayerCharacter& character, int32_t amount) override;
  void WithdrawGuildGold(INetPlayerCharacter& character, int32_t amount) override;
  void FindCharacters(INetPlayerCharacter& character, const std::string& characterName) override;
  void AddFriend(INetPlayerCharacter& character, const std::string& friendCharacterId) override;
  void RemoveFriend(INetPlayerCharacter& character, const std::string& friendCharacterId) override;
  void GetFriends(INetPlayerCharacter& character) override;
  void WarpCharacter(INetPlayerCharacter& character, const std::string& mapName, const Engine::Vector3& position,
                     bool overrideRotation, const Engine::Vector3& rotation) override;
  void WarpCharacterToInstance(INetPlayerCharacter& character, const std::string& mapName,
                               const Engine::Vector3& position, bool overrideRotation,
                               const Engine::Vector3& rotation) override;

  void Awake() override;
  void OnAfterFrame() override;
  void ReadChatMessage(const ChatMessage& chatMessage) override;

 protected:
  void OnStartServer() override;
  void OnStopServer() override;
  void SerializeClientReadyExtra(Engine::NetWriter& writer) override;
  void DeserializeClientReadyExtra(Engine::ConnectionId connection, Engine::NetReader& reader) override;
  void HandleWarpAtClient(Engine::NetMessage& message) override;
  Engine::Task<> PreSpawnEntities() override;
  void SaveDedicatedCharacter(const IPlayerCharacterData& record) override;
  void OnPeerDisconnected(Engine::ConnectionId connection, const Engine::DisconnectInfo& info) override;
  bool SavesWorldLocally() const override { return false; }

 private:
  struct PendingWarp {
    std::string address;
    uint16_t port = 0;
  };
  static void RegisterOwnHooks();
  // A chat line to the player of that name, when it plays here.
  void SendChatToPlayerHere(const std::string& name, const ChatMessage& line);
  // The reconnect a warp asked for, made after the frame's messages.
  void WarpToMapServer(const PendingWarp& warp);
  // Hands a warp to another map's server, or to a new instance, to onWarpCharacter (once per
  // player at a time) when this game has the map.
  void AskToWarp(INetPlayerCharacter& character, const MapWarpRequest& warp);
  // What a relayed Add or Remove of a member does: to the member when it plays here, and to the
  // group's members here.
  struct RelayedMemberSteps {
    std::function<void(INetPlayerCharacter&)> leave;
    std::function<void()> tellRemoved;
    std::function<void(INetPlayerCharacter&)> join;
    std::function<void()> tellAdded;
  };
  void ApplyRelayedMember(SocialGroupData* group, const UpdateSocialMemberMessage& message,
                          const RelayedMemberSteps& steps);
  void ForEachLocalMember(const SocialGroupData& group, const std::function<void(INetPlayerCharacter&)>& act);
  // Refreshes the guild role of the character when it plays on this server.
  void RefreshGuildRole(GuildData& guild, const std::string& characterId);

  CentralAppServerRegister* register_ = nullptr;
  std::vector<CharacterItemPtr> noItems_;
  std::vector<PendingWarp> pendingWarps_;
  // Server: the players whose warp the central server is asked about, and the characters (by
  // connection) it moved to another map's server.
  std::unordered_set<Engine::ConnectionId> warping_;
  std::unordered_map<Engine::ConnectionId, std::string> warpedAway_;
  // When each player sent on is let go (the world's real seconds).
  std::unordered_map<Engine::ConnectionId, double> leaveBy_;
  void LetWarpedPlayersGo();
  struct Arrival {
    Engine::Vector3 position;
    Engine::Vector3 rotation;
  };
  std::unordered_map<Engine::ConnectionId, Arrival> arrivals_;
  // An instance's end (MapNetworkManager.cpp).
  void WatchInstance();
  std::optional<InstanceIdleWatch> idleWatch_;
  std::optional<double> endingSince_;
  bool instanceEnded_ = false;
};

}  // namespace Varkendel::MMO
