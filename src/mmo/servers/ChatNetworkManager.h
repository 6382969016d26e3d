#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/net/NetGameManager.h"
#include "mmo/messages/MmoRelayMessages.h"
#include "mmo/servers/ChatRelayTables.h"
#include "mmo/servers/IAppServer.h"

namespace Varkendel {
struct ChatMessage;
}

namespace Varkendel::MMO {

class CentralAppServerRegister;
class IChatRelayReceiver;

// The chat relay, both sides.
//
// As a server (the chat server) it listens over TLS, registers at the central server through its
// own CentralAppServerRegister (peer type Chat), and relays among the map servers that link to it:
// chat by channel, presence (22) kept in its tables (ChatRelayTables), party and guild updates
// (26, 27, 29, 30) to the other map servers. A connection counts as a map server only once the
// ticket it presented (37) was checked and used up by the central server (39, 40); until then
// what it relays is dropped, and a ticket that fails the check, or none within
// linkTimeoutSeconds, disconnects it.
//
// As a client (a map server's link to the chat server, StartClient) it asks the central server
// for a ticket on the map server's own registration connection (`ticketIssuer`, 35, 36) once
// that one is registered, presents it, and from then on hands what the chat server relays to its
// receiver. It takes relays only on this link.
//
// Chat bodies and tickets are never logged.
class ChatNetworkManager : public Engine::NetGameManager, public IAppServer {
 public:
  using ConnectionId = Engine::ConnectionId;
  using UpdateType = UpdateUserCharacterMessage::UpdateType;

  // Settings. The listening port, bind address and connection limit are the manager's own.
  std::string centralNetworkAddress = "127.0.0.1";
  int32_t centralNetworkPort = 6000;
  std::string machineAddress = "127.0.0.1";  // where map servers reach this chat server
  float linkTimeoutSeconds = 10.0f;          // real time a new connection has to present its ticket
  // Client side: the map server's registration connection the tickets are asked for on.
  CentralAppServerRegister* ticketIssuer = nullptr;

  // Made at creation; its `tls` (authorities) and `registerSecret` are set by the owner.
  CentralAppServerRegister& CentralRegister() const { return *register_; }

  // Server: starts listening; refused (false, logged) without a TLS certificate and key.
  bool StartChatServer();
  // Client: remembers `receiver` (which must outlive the client) and connects over TLS.
  bool StartClient(IChatRelayReceiver& receiver, const std::string& networkAddress, uint16_t networkPort);
  // Client: whether the chat server accepted this map server's ticket.
  bool IsLinked() const { return linked_; }
  // Client: this map server's own players' chat and presence, to the chat server.
  bool SendChat(const ChatMessage& message);
  bool SendMapUser(UpdateType type, const UserCharacterData& userData);

  // Server: message 22 to one map server, or to every map server but one.
  void UpdateMapUser(ConnectionId connectionId, UpdateType updateType, const UserCharacterData& userData);
  void UpdateMapUser(UpdateType updateType, const UserCharacterData& userData, ConnectionId exceptConnectionId);
  const ChatRelayTables& Tables() const { return tables_; }
  // Server: connections that have not (yet) had a ticket checked.
  size_t UnlinkedCount() const { return unlinked_.size(); }

  // Runs the "Clean" hooks, forgets the receiver and empties the tables.
  virtual void Clean();

  // IAppServer.
  std::string CentralNetworkAddress() const override { return centralNetworkAddress; }
  int32_t CentralNetworkPort() const override { return centralNetworkPort; }
  std::string AppAddress() const override { return machineAddress; }
  int32_t AppPort() const override { return IsServer() ? ServerPort() : networkPort; }
  std::string AppExtra() const override { return {}; }
  CentralServerPeerType PeerType() const override { return CentralServerPeerType::Chat; }

  void Awake() override;
  void OnAfterFrame() override;

 protected:
  void RegisterServerMessages() override;
  void RegisterClientMessages() override;
  void OnPeerConnected(ConnectionId connection) override;
  void OnPeerDisconnected(ConnectionId connection, const Engine::DisconnectInfo& info) override;
  void OnClientConnected() override;
  void OnClientDisconnected(const Engine::DisconnectInfo& info) override;
  void OnStartServer() override;
  void OnStartClient() override;
  void OnStopServer() override;
  void OnStopClient() override;

 private:
  struct Unlinked {
    double since = 0;
    bool checking = false;
    bool dropLogged = false;
  };

  // Server side (ChatNetworkManager.cpp).
  template <class T>
  void RelayToOthers(uint16_t id);
  bool FromMapServer(ConnectionId connection, uint16_t id);
  void HandleChat(Engine::NetMessage& message);
  void HandleMapUser(Engine::NetMessage& message);
  void HandleLinkRequest(Engine::NetMessage& message);
  void OnTicketChecked(ConnectionId connection, uint32_t ackId, Engine::AckResponseCode code,
                       Engine::NetReader* answer);
  void RefuseLink(ConnectionId connection, uint32_t ackId, uint8_t error, const std::string& why);
  void OnMapServerLinked(ConnectionId connection);
  void DropLateLinks();
  double RealNow() const;

  // Client side (ChatNetworkManagerClient.cpp).
  template <class T>
  void HandOn(uint16_t id, void (*handOn)(IChatRelayReceiver&, const T&));
  void RequestTicket();
  void PresentTicket(const std::string& ticket);

  CentralAppServerRegister* register_ = nullptr;
  ChatRelayTables tables_;
  std::vector<ConnectionId> chatTargets_;  // one chat line's, kept for its room
  std::map<ConnectionId, Unlinked> unlinked_;
  IChatRelayReceiver* receiver_ = nullptr;
  bool linked_ = false;
  bool linkRequested_ = false;
};

}  // namespace Varkendel::MMO
