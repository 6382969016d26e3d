/*
 * Runs a chat server that passes chat lines, character presence and party and guild updates
 * between map servers. A new connection waits in unlinked_ until it presents a chat ticket, which
 * HandleLinkRequest has the central server check through register_; OnTicketChecked then refuses
 * it or makes it a map server in tables_. The relay handlers read a message first, drop it unless
 * FromMapServer knows its sender, and send it on to the map servers tables_ picks. OnAfterFrame
 * drives the central connection and the time limit for links.
 */
#include "mmo/servers/ChatNetworkManager.h"

#include <utility>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoChatTicketMessages.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {

namespace {

using Types = MMOMessageTypes;
using Code = Engine::AckResponseCode;
// Ordered, so a map server gets the add and the later remove of a character in the order they were
// sent.
constexpr auto kReliable = Engine::Delivery::ReliableOrdered;

const char* ChannelName(ChatChannel channel) {
  switch (channel) {
    case ChatChannel::Local: return "Local";
    case ChatChannel::Global: return "Global";
    case ChatChannel::Whisper: return "Whisper";
    case ChatChannel::Party: return "Party";
    case ChatChannel::Guild: return "Guild";
    case ChatChannel::System: return "System";
  }
  return "Unknown";
}

template <class T>
Engine::NetGameManager::WriteFn Writes(const T& message) {
  // The function holds a reference, not a copy: the message must live until the function has run.
  return [&message](Engine::NetWriter& writer) { message.Serialize(writer); };
}

}  // namespace

void ChatNetworkManager::Awake() {
  NetGameManager::Awake();
  log = Engine::Logger{"ChatNetworkManager"};
  // Created in Awake because OnStartServer and OnAfterFrame use register_ unchecked.
  register_ = &CentralAppServerRegister::Create(GetGameObject(), *this);
  // The central server's answers to this chat server's ticket checks.
  register_->RegisterClientResponse(Types::ResponseCheckChatTicket);
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnInitCentralAppServerRegister");
}

double ChatNetworkManager::RealNow() const { return GetWorld().GetTime().realtimeSinceStartup; }

bool ChatNetworkManager::StartChatServer() {
  // Refused before StartServer, so no port is opened without TLS.
  if (!tls.enabled || tls.certificateFile.empty() || tls.privateKeyFile.empty()) {
    log.Error("the chat server listens only over TLS: set its certificate and key files; not started");
    return false;
  }
  if (!StartServer()) return false;
  log.Info("the chat server listens over TLS on port " + std::to_string(ServerPort()));
  return true;
}

void ChatNetworkManager::OnAfterFrame() {
  NetGameManager::OnAfterFrame();
  if (IsServer()) {
    // Pumped after the base step, so ticket answers are handled once this frame's own messages are
    // done, and before late links are looked for.
    register_->Pump();
    DropLateLinks();
  }
  // The client side: linkRequested_ keeps it from asking for another ticket every frame while the
  // first is under way.
  if (IsClient() && IsClientConnected() && !linked_ && !linkRequested_) RequestTicket();
}

void ChatNetworkManager::RegisterServerMessages() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "RegisterServerMessages");
  NetGameManager::RegisterServerMessages();
  RegisterServerMessage(Types::Chat, [this](Engine::NetMessage& m) { HandleChat(m); });
  RegisterServerMessage(Types::UpdateMapUser, [this](Engine::NetMessage& m) { HandleMapUser(m); });
  RelayToOthers<UpdateSocialMemberMessage>(Types::UpdatePartyMember);
  RelayToOthers<UpdatePartyMessage>(Types::UpdateParty);
  RelayToOthers<UpdateSocialMemberMessage>(Types::UpdateGuildMember);
  RelayToOthers<UpdateGuildMessage>(Types::UpdateGuild);
  // Not gated by FromMapServer like the messages above, since this request is how a connection
  // gets into tables_.
  RegisterServerMessage(Types::RequestChatLink, [this](Engine::NetMessage& m) { HandleLinkRequest(m); });
}

template <class T>
void ChatNetworkManager::RelayToOthers(uint16_t id) {
  // T serves only to check that the message has its full form; what goes out is the message as it
  // came. `id` is captured by value because the handler outlives this call.
  RegisterServerMessage(id, [this, id](Engine::NetMessage& m) {
    ReadWholeMessage<T>(m.reader);  // a malformed one throws: dropped and counted
    if (!FromMapServer(m.connection, id)) return;
    ServerRelayTo(tables_.OthersThan(m.connection), kReliable, m);
  });
}

bool ChatNetworkManager::FromMapServer(ConnectionId connection, uint16_t id) {
  if (tables_.IsMapServer(connection)) return true;
  // Logged once per connection: a peer that keeps sending cannot fill the log.
  auto found = unlinked_.find(connection);
  // A connection missing from unlinked_ as well is dropped without a log line.
  if (found != unlinked_.end() && !found->second.dropLogged) {
    found->second.dropLogged = true;
    log.Warning("dropped message " + std::to_string(id) + " from connection " + std::to_string(connection) +
                ": its chat link is not checked yet");
  }
  return false;
}

void ChatNetworkManager::HandleChat(Engine::NetMessage& message) {
  // Read in place: a relayed line is routed by its names and goes on as it came, so none of its
  // texts is copied here. A malformed one throws: dropped and counted.
  const ChatRelayTables::ChatRoute chat = ChatRelayTables::ReadChatRoute(message.reader);
  if (!FromMapServer(message.connection, Types::Chat)) return;
  // The body is the players' own: it is never logged.
  if (logInfo)
    log.Info(std::string("Handle chat: ") + ChannelName(chat.channel) + " sender: " + std::string(chat.sender) +
             " receiver: " + std::string(chat.receiver));
  // The targets go into a member, so its storage can serve one line after another.
  tables_.ChatTargets(chat, chatTargets_);
  ServerRelayTo(chatTargets_, kReliable, message);
}

void ChatNetworkManager::HandleMapUser(Engine::NetMessage& message) {
  const auto update = ReadWholeMessage<UpdateUserCharacterMessage>(message.reader);
  if (!FromMapServer(message.connection, Types::UpdateMapUser)) return;
  // ApplyPresence decides whether the others hear of the update and in what form: its `relay` is
  // sent, not the received message, and the sender is left out.
  const ChatRelayTables::PresenceOutcome outcome = tables_.ApplyPresence(message.connection, update);
  if (!outcome.relay) return;
  log.Info(outcome.logLine);
  UpdateMapUser(outcome.relay->type, outcome.relay->data, message.connection);
}

void ChatNetworkManager::UpdateMapUser(ConnectionId connectionId, UpdateType updateType,
                                       const UserCharacterData& userData) {
  const UpdateUserCharacterMessage update{updateType, userData};
  ServerSendMessage(connectionId, Types::UpdateMapUser, kReliable, Writes(update));
}

void ChatNetworkManager::UpdateMapUser(UpdateType updateType, const UserCharacterData& userData,
                                       ConnectionId exceptConnectionId) {
  for (ConnectionId to : tables_.OthersThan(exceptConnectionId)) UpdateMapUser(to, updateType, userData);
}

void ChatNetworkManager::OnPeerConnected(ConnectionId connection) {
  NetGameManager::OnPeerConnected(connection);
  // Not a map server yet: it becomes one when its ticket checks (OnMapServerLinked).
  if (!tables_.IsMapServer(connection)) unlinked_[connection] = Unlinked{RealNow()};
}

void ChatNetworkManager::OnPeerDisconnected(ConnectionId connection, const Engine::DisconnectInfo& info) {
  NetGameManager::OnPeerDisconnected(connection, info);
  // Does nothing for a linked connection, which left unlinked_ when it linked. For that one, the
  // updates RemoveMapServer returns tell the remaining map servers what went with it.
  unlinked_.erase(connection);
  for (const UpdateUserCharacterMessage& removed : tables_.RemoveMapServer(connection))
    UpdateMapUser(removed.type, removed.data, connection);
}

void ChatNetworkManager::HandleLinkRequest(Engine::NetMessage& message) {
  RequestChatLinkMessage request;
  request.Deserialize(message.reader);
  const ConnectionId connection = message.connection;
  using E = ResponseChatLinkMessage::Error;
  // A second request from a linked map server gets an error but keeps its connection, unlike the
  // refusals through RefuseLink.
  if (tables_.IsMapServer(connection)) {
    ServerSendResponse(connection, Types::ResponseChatLink, request.ackId, Code::Error,
                       [](Engine::NetWriter& w) { w.WriteByte(static_cast<uint8_t>(E::AlreadyLinked)); });
    return;
  }
  auto found = unlinked_.find(connection);
  // A request that arrives during a check gets no answer of its own; the running check answers the
  // first one.
  if (found == unlinked_.end() || found->second.checking) return;  // one ticket at a time
  // The ticket can only be checked over a registered connection, so during a reconnect countdown a
  // link is refused with NotReady.
  if (!register_->IsRegisteredToCentralServer()) {
    RefuseLink(connection, request.ackId, static_cast<uint8_t>(E::NotReady),
               "this chat server is not registered at the central server");
    return;
  }
  // Blocks a second ticket and also keeps DropLateLinks away, so a slow central server does not
  // cost the peer its connection.
  found->second.checking = true;
  // Copied because the answer comes after `request` is gone; the reply to the map server needs
  // this id.
  const uint32_t linkAckId = request.ackId;
  register_->ClientSendRequest(
      Types::RequestCheckChatTicket, [&request](Engine::NetWriter& w) { request.SerializeData(w); },
      [this, connection, linkAckId](Code code, Engine::NetReader* answer) {
        OnTicketChecked(connection, linkAckId, code, answer);
      });
}

void ChatNetworkManager::OnTicketChecked(ConnectionId connection, uint32_t ackId, Code code,
                                         Engine::NetReader* answer) {
  // The peer may have left, or the server stopped, while the central server was checking; then
  // there is nobody to answer.
  if (!IsServer() || !IsConnected(connection) || !unlinked_.count(connection)) return;
  ResponseCheckChatTicketMessage checked;
  bool read = false;
  if (code == Code::Success && answer) {
    // A malformed answer counts as a failed check, so the peer is still refused and answered
    // instead of being left with `checking` set.
    try {
      checked.DeserializeData(*answer);
      read = checked.error == ResponseCheckChatTicketMessage::Error::None;
    } catch (const std::exception&) {
      read = false;
    }
  }
  // Covers a timeout, an error code, an unreadable answer and a ticket the central server turned
  // down. The peer gets InvalidTicket for each; only the log tells a timeout apart.
  if (!read) {
    RefuseLink(
        connection, ackId, static_cast<uint8_t>(ResponseChatLinkMessage::Error::InvalidTicket),
        code == Code::Timeout ? "the central server did not answer its ticket check" : "its ticket did not check");
    return;
  }
  log.Info("a map server linked from connection " + std::to_string(connection) + ": " +
           PeerTypeName(checked.mapServer.peerType) + " \"" + checked.mapServer.extra + "\"");
  // Sent before OnMapServerLinked, so the acceptance goes out ahead of the characters sent there.
  ServerSendResponse(connection, Types::ResponseChatLink, ackId, Code::Success, [](Engine::NetWriter& w) {
    w.WriteByte(static_cast<uint8_t>(ResponseChatLinkMessage::Error::None));
  });
  OnMapServerLinked(connection);
}

void ChatNetworkManager::RefuseLink(ConnectionId connection, uint32_t ackId, uint8_t error, const std::string& why) {
  log.Warning("refused the chat link of connection " + std::to_string(connection) + " (" +
              ConnectionAddress(connection) + "): " + why);
  // Answered before the disconnect, while there is still a connection to carry the reason.
  ServerSendResponse(connection, Types::ResponseChatLink, ackId, Code::Error,
                     [error](Engine::NetWriter& w) { w.WriteByte(error); });
  Disconnect(connection);
}

void ChatNetworkManager::OnMapServerLinked(ConnectionId connection) {
  // From here on the time limit no longer applies to it.
  unlinked_.erase(connection);
  std::vector<UpdateUserCharacterMessage> adds;
  if (!tables_.AddMapServer(connection, adds)) return;
  // Sent to the new map server alone, to bring it up to date with the characters in the tables.
  for (const UpdateUserCharacterMessage& add : adds) UpdateMapUser(connection, add.type, add.data);
}

void ChatNetworkManager::DropLateLinks() {
  // Zero or a negative limit turns the check off.
  if (linkTimeoutSeconds <= 0) return;
  const double now = RealNow();
  // Collected first and disconnected afterwards, because OnPeerDisconnected erases from unlinked_,
  // which must not happen inside the loop over it. With a limit of 10, a connection made at 100.0
  // stays at 110.0 and is dropped at 110.1.
  std::vector<ConnectionId> late;
  for (const auto& [connection, state] : unlinked_)
    if (!state.checking && now - state.since > linkTimeoutSeconds) late.push_back(connection);
  for (ConnectionId connection : late) {
    log.Warning("connection " + std::to_string(connection) + " presented no chat ticket in time; disconnected");
    Disconnect(connection);
  }
}

void ChatNetworkManager::OnStartServer() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "OnStartServer");
  register_->OnStartServer();
  NetGameManager::OnStartServer();
}

void ChatNetworkManager::OnStopServer() {
  if (!IsServer()) Clean();
  // Clean does not touch unlinked_, so it is emptied here whether or not Clean ran.
  unlinked_.clear();
  register_->OnStopServer();
  NetGameManager::OnStopServer();
}

void ChatNetworkManager::Clean() {
  DevExtUtils::InvokeInstanceDevExtMethods(this, "Clean");
  receiver_ = nullptr;
  // With both flags down, OnAfterFrame asks for a fresh ticket at the next client connection; left
  // set, it would never link again.
  linked_ = false;
  linkRequested_ = false;
  tables_.Clear();
}

}  // namespace Varkendel::MMO
