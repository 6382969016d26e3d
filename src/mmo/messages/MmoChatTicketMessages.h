#pragma once

// The chat tickets: a map server's link to the chat server is admitted only with a ticket the
// central server issued it. The map server asks for one on its registration connection (35, 36),
// presents it to the chat server first thing (37, 38), and the chat server has the central server
// consume it on its own registration connection (39, 40). A ticket is single-use and expires.

#include <cstdint>
#include <string>

#include "mmo/messages/MmoPeerRecords.h"
#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {

// Request 35, map server to central server: the header alone.
struct RequestChatTicketMessage : BaseAckMessage {};

// Answer 36: the ticket, only without an error.
struct ResponseChatTicketMessage : BaseAckMessage {
  enum class Error : uint8_t { None = 0, NotMapServer = 1, Unavailable = 2 };
  Error error = Error::None;
  std::string ticket;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// Request 37, map server to chat server: the ticket, before anything else on the link.
struct RequestChatLinkMessage : BaseAckMessage {
  std::string ticket;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// Answer 38.
struct ResponseChatLinkMessage : BaseAckMessage {
  enum class Error : uint8_t { None = 0, InvalidTicket = 1, NotReady = 2, AlreadyLinked = 3 };
  Error error = Error::None;

  void SerializeData(Engine::NetWriter& writer) const override { writer.WriteByte(static_cast<uint8_t>(error)); }
  void DeserializeData(Engine::NetReader& reader) override { error = static_cast<Error>(reader.ReadByte()); }
};

// Request 39, chat server to central server: the ticket a map server presented.
struct RequestCheckChatTicketMessage : BaseAckMessage {
  std::string ticket;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// Answer 40: the map server the ticket was issued to (its connection id is not sent), only
// without an error. The ticket is used up either way.
struct ResponseCheckChatTicketMessage : BaseAckMessage {
  enum class Error : uint8_t { None = 0, InvalidTicket = 1, NotChatServer = 2 };
  Error error = Error::None;
  CentralServerPeerInfo mapServer;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

}  // namespace Varkendel::MMO
