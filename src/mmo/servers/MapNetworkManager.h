#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/net/NetTypes.h"
#include "mmo/messages/MmoLoginIdentity.h"
#include "mmo/servers/IAppServer.h"
#include "mmo/servers/IChatRelayReceiver.h"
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
// chat server. Its players' party, guild, storage, gold, friend, search and warp requests have
// no effect.
//
// The relayed updates are in MapNetworkManagerRelays.cpp, the operations without effect in
// MapNetworkManagerOperations.cpp, the client's side in MapNetworkManagerClient.cpp.
class MapNetworkManager : public GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager,
                          public IAppServer,
                          public IChatRelayReceiver {
 public:
  static constexpr const char* kLogTag = "[MapNetworkManager] ";
  // The longest host name a warp may name.
  static constexpr size_t kMaxWarpAddressBytes = 253;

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

  // Whether a warp may go to this address and port: a host name or an IP literal of printable
  // characters within the cap, and a port 1 to 65535. Empty when it may, else why not.
  static std::string WarpTargetProblem(const std::string& address, int32_t port);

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
};

}  // namespace Varkendel::MMO
