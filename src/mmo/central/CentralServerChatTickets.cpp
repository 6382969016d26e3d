// The central server's side of the chat tickets: a registered map server asks for a ticket on its
// registration connection (35, 36); the registered chat server has it checked (39, 40), which uses
// it up. Tickets never appear in a log line.

#include <algorithm>

#include "engine/core/Log.h"
#include "mmo/central/AppServerRegistry.h"
#include "mmo/central/CentralServer.h"
#include "mmo/central/ChatTicketBook.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoChatTicketMessages.h"

namespace Varkendel::MMO {

namespace {

// How long a ticket lasts, in seconds; handed to the ticket book when it is made.
constexpr double kChatTicketSeconds = 30.0;

// Uses the same logger name as the rest of the central server, so ticket lines appear among its
// other lines.
const Engine::Logger& TicketLog() {
  static const Engine::Logger log{"CentralServer"};
  return log;
}

// Instances count as map servers here, so they can get chat tickets too; spawners and chat servers
// cannot.
bool IsMapServer(CentralServerPeerType type) {
  return type == CentralServerPeerType::MapServer || type == CentralServerPeerType::InstanceMapServer;
}

}  // namespace

// Called from Configure while the clock is still whole. Calling it again makes a new, empty book,
// and tickets from the old one are no longer known.
void CentralServer::ConfigureChatTickets(const AccountService::Clock& clock) {
  chatTickets_ = std::make_unique<ChatTicketBook>(kChatTicketSeconds, clock);
}

void CentralServer::HandleChatTicket(Engine::ConnectionId c, uint32_t ackId, const RequestChatTicketMessage&) {
  using E = ResponseChatTicketMessage::Error;
  ResponseChatTicketMessage answer;
  // A connection may hold several registrations, or none, which gives an empty list and a refusal.
  // The list is kept in a local because `map` below points into it.
  const auto peers = registry_->PeersOf(c);
  const auto map = std::find_if(peers.begin(), peers.end(),
                                [](const CentralServerPeerInfo& peer) { return IsMapServer(peer.peerType); });
  if (map == peers.end()) {
    answer.error = E::NotMapServer;
    TicketLog().Warning("a chat ticket was refused to " + ConnectionAddress(c) + ": not a registered map server");
  } else {
    // The ticket is issued for the first map server registration found, so the server it names
    // comes from the registry and not from the request.
    answer.ticket = chatTickets_->Issue(*map);
    // An empty ticket means the book issued none, and is answered as Unavailable.
    if (answer.ticket.empty()) answer.error = E::Unavailable;
    else TicketLog().Info("issued a chat ticket to " + PeerTypeName(map->peerType) + " \"" + map->extra + "\"");
  }
  ServerSendResponse(c, MMOMessageTypes::ResponseChatTicket, ackId,
                     answer.error == E::None ? Engine::AckResponseCode::Success : Engine::AckResponseCode::Error,
                     [&answer](Engine::NetWriter& writer) { answer.SerializeData(writer); });
}

// The caller's registration is tested before the ticket is touched, because Consume uses the
// ticket up: a second check of the same one ends in InvalidTicket.
void CentralServer::HandleCheckChatTicket(Engine::ConnectionId c, uint32_t ackId,
                                          const RequestCheckChatTicketMessage& m) {
  using E = ResponseCheckChatTicketMessage::Error;
  ResponseCheckChatTicketMessage answer;
  const auto peers = registry_->PeersOf(c);
  const bool chat = std::any_of(peers.begin(), peers.end(), [](const CentralServerPeerInfo& peer) {
    return peer.peerType == CentralServerPeerType::Chat;
  });
  if (!chat) {
    // Only the chat server may spend a ticket: anyone else learns nothing and spends nothing.
    answer.error = E::NotChatServer;
    TicketLog().Warning("a chat ticket check from " + ConnectionAddress(c) + " was refused: not a chat server");
  } else if (const auto map = chatTickets_->Consume(m.ticket)) {
    answer.mapServer = *map;
    // The connection id is cleared in the answer, as in HandleAppServerAddress; the chat server
    // gets the map server's other details.
    answer.mapServer.connectionId = 0;
    TicketLog().Info("a chat ticket of " + PeerTypeName(map->peerType) + " \"" + map->extra + "\" was checked");
  } else {
    // Unknown, used and expired tickets share one error, and the log line leaves the ticket's text
    // out.
    answer.error = E::InvalidTicket;
    TicketLog().Warning("a chat ticket that is unknown, used or expired was refused");
  }
  ServerSendResponse(c, MMOMessageTypes::ResponseCheckChatTicket, ackId,
                     answer.error == E::None ? Engine::AckResponseCode::Success : Engine::AckResponseCode::Error,
                     [&answer](Engine::NetWriter& writer) { answer.SerializeData(writer); });
}

}  // namespace Varkendel::MMO
