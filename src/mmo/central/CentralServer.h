#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/net/NetGameManager.h"
#include "mmo/central/CentralServerSettings.h"
#include "mmo/messages/MmoPeerRecords.h"

class PlayerCharacterData;

namespace Varkendel::MMO {

class AccountService;
struct CharacterRecord;
class AccountStore;
class AppServerRegistry;
class MapSpawnerChoice;
class ChatTicketBook;
struct RequestChatTicketMessage;
struct RequestCheckChatTicketMessage;
struct RequestAppServerAddressMessage;
struct RequestAppServerRegisterMessage;
struct RequestCreateCharacterMessage;
struct RequestDeleteCharacterMessage;
struct RequestSaveMapCharacterMessage;
struct RequestSelectCharacterMessage;
struct RequestUserLoginMessage;
struct RequestUserRegisterMessage;
struct RequestValidateAccessTokenMessage;
struct RequestValidateMapPlayerMessage;
struct RequestWarpMapCharacterMessage;

// The central server: answers the clients' login, register, logout and token requests, their
// character list, creation, deletion and selection, and the app servers' registration and
// address requests (ids 0 to 21), and its map servers' checks of their players, saves of their
// characters and warps between maps (64 to 69), over the account service and the store. It listens over TLS
// only. Password hashes run on the account service's workers, polled every frame. A request that
// cannot be read is dropped and logged by the network layer; every other is checked here against
// the connection's login (characters only through their owner).
class CentralServer : public Engine::NetGameManager {
 public:
  using RegisterTimeNow = std::function<int32_t()>;

  CentralServer();
  ~CentralServer() override;

  // Before Listen: the store (kept by the caller, outliving the server), the settings, and
  // optionally the clocks of the accounts (seconds) and of registrations' time values.
  void Configure(AccountStore& store, CentralServerSettings settings, AccountService::Clock clock = {},
                 RegisterTimeNow registerTimeNow = {});
  // Starts listening; refused (false, with a log line) without TLS settings or a configuration.
  bool Listen();

  AccountService* Accounts() { return accounts_.get(); }
  const AppServerRegistry* Registry() const { return registry_.get(); }
  // The user logged in on `connection`, empty when none.
  std::string UserOf(Engine::ConnectionId connection) const;

  void OnAfterFrame() override;

 protected:
  void RegisterServerMessages() override;
  void OnPeerDisconnected(Engine::ConnectionId connection, const Engine::DisconnectInfo& info) override;

 private:
  struct Session {
    std::string userId;
    std::string selectedCharacterId;
  };
  template <class Request, class Method>
  void On(uint16_t id, Method method);
  template <class Response>
  void Answer(Engine::ConnectionId connection, uint16_t id, uint32_t ackId, const Response& response, bool ok);

  void HandleRegisterAppServer(Engine::ConnectionId c, uint32_t ackId, const RequestAppServerRegisterMessage& m);
  void HandleAppServerAddress(Engine::ConnectionId c, uint32_t ackId, const RequestAppServerAddressMessage& m);
  void HandleLogin(Engine::ConnectionId c, uint32_t ackId, const RequestUserLoginMessage& m);
  void HandleRegister(Engine::ConnectionId c, uint32_t ackId, const RequestUserRegisterMessage& m);
  void HandleLogout(Engine::ConnectionId c, uint32_t ackId);
  void HandleValidateToken(Engine::ConnectionId c, uint32_t ackId, const RequestValidateAccessTokenMessage& m);
  void HandleCharacters(Engine::ConnectionId c, uint32_t ackId);
  void HandleCreateCharacter(Engine::ConnectionId c, uint32_t ackId, const RequestCreateCharacterMessage& m);
  void HandleDeleteCharacter(Engine::ConnectionId c, uint32_t ackId, const RequestDeleteCharacterMessage& m);
  void HandleSelectCharacter(Engine::ConnectionId c, uint32_t ackId, const RequestSelectCharacterMessage& m);
  // The map a character's stored form is on (empty when it does not read): a selection starts it
  // there when that map is served, else on the start map.
  static std::string StoredMapOf(const CharacterRecord& record);
  bool LoggedInElsewhere(const std::string& userId, Engine::ConnectionId here) const;
  // Chat tickets (CentralServerChatTickets.cpp): issued to registered map servers, checked once
  // by a registered chat server.
  void ConfigureChatTickets(const AccountService::Clock& clock);
  void HandleChatTicket(Engine::ConnectionId c, uint32_t ackId, const RequestChatTicketMessage& m);
  void HandleCheckChatTicket(Engine::ConnectionId c, uint32_t ackId, const RequestCheckChatTicketMessage& m);

  // Map servers' players (CentralServerMapPlayers.cpp): a user's selected character, the map it
  // was selected for and whether a map server confirmed it (which spends the selection). Its saves
  // are taken from the server registered for that map as the kind that confirmed it, across that
  // server's reconnects.
  struct Selection {
    std::string characterId;
    std::string mapId;
    std::optional<CentralServerPeerType> confirmedBy;
    // Selected by a warp: the character arrives at its stored place.
    bool byWarp = false;
  };
  void RememberSelection(const std::string& userId, const std::string& characterId, const std::string& mapId);
  void ForgetSelection(const std::string& userId);
  std::optional<CentralServerPeerType> MapServerKindOf(Engine::ConnectionId c, const std::string& mapId) const;
  void HandleValidateMapPlayer(Engine::ConnectionId c, uint32_t ackId, const RequestValidateMapPlayerMessage& m);
  void HandleSaveMapCharacter(Engine::ConnectionId c, uint32_t ackId, const RequestSaveMapCharacterMessage& m);
  // Moves a character the asking map server plays to the server of another map: stored there at
  // the warp's place, selected for that map, answered with that server's address.
  void HandleWarpMapCharacter(Engine::ConnectionId c, uint32_t ackId, const RequestWarpMapCharacterMessage& m);
  // Stores the warped character at the warp's place and selects it for the server registered as
  // `serverId` (a map or instance id); whether the store took it.
  bool StoreWarped(const std::string& userId, const RequestWarpMapCharacterMessage& m, const std::string& serverId);
  // Instances (CentralServerInstances.cpp): a warp to a new instance of a map asks a map spawner
  // that serves the map to start one (request 18), the next one when a spawner does not start
  // it; the asking map server is answered once the instance registered (or when no spawner
  // started it, or it did not register within kInstanceStartSeconds). An instance that ends
  // leaves the registry with its connection.
  static constexpr double kInstanceStartSeconds = 20.0;
  struct InstanceWarp;
  void HandleWarpMapCharacterToInstance(Engine::ConnectionId c, uint32_t ackId,
                                        const RequestWarpMapCharacterMessage& m);
  // Asks the warp's next candidate spawner still registered; refuses the warp when none is left.
  void AskNextSpawner(const std::string& instanceId);
  void InstanceSpawnAnswered(const std::string& instanceId, Engine::ConnectionId spawner, Engine::AckResponseCode code,
                             Engine::NetReader* reader);
  void InstanceRegistered(const std::string& instanceId);
  void ExpireInstanceWarps();
  void AnswerInstanceWarp(const std::string& instanceId, const InstanceWarp& warp, uint8_t error,
                          const CentralServerPeerInfo* server);
  // The user whose selected character `characterId` was confirmed on the map server on `c`.
  const std::string* ConfirmedOwnerOf(Engine::ConnectionId c, const std::string& characterId) const;
  // Writes a character a map server played into the user's store (keeping its stored name).
  bool StoreMapCharacter(const std::string& userId, PlayerCharacterData& character);

  AccountStore* store_ = nullptr;
  CentralServerSettings settings_;
  std::unique_ptr<AccountService> accounts_;
  std::unique_ptr<AppServerRegistry> registry_;
  std::unique_ptr<ChatTicketBook> chatTickets_;
  std::unique_ptr<MapSpawnerChoice> spawnerChoice_;
  std::unordered_map<Engine::ConnectionId, Session> sessions_;
  std::unordered_map<std::string, Selection> selections_;                         // by user id
  std::unordered_map<std::string, std::shared_ptr<InstanceWarp>> instanceWarps_;  // by instance id
};

}  // namespace Varkendel::MMO
