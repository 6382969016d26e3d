/*
 * Writes and reads the bodies of the chat ticket messages. The two answers with a payload put the
 * error byte first and send the payload only when it is None, so the reader decides from that byte
 * whether more follows.
 */
#include "mmo/messages/MmoChatTicketMessages.h"

#include <utility>

#include "mmo/messages/MmoReadLimits.h"

namespace Varkendel::MMO {

void ResponseChatTicketMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  // This test must match the one in DeserializeData, or the reader would look for a string that
  // was not sent.
  if (error == Error::None) writer.WriteString(ticket);
}

void ResponseChatTicketMessage::DeserializeData(Engine::NetReader& reader) {
  const auto readError = static_cast<Error>(reader.ReadByte());
  // With an error the ticket becomes empty, even if this object held one before.
  std::string readTicket = readError == Error::None ? reader.ReadString(MmoReadLimits::kMaxTextBytes) : "";
  error = readError;
  ticket = std::move(readTicket);
}

void RequestChatLinkMessage::SerializeData(Engine::NetWriter& writer) const { writer.WriteString(ticket); }

void RequestChatLinkMessage::DeserializeData(Engine::NetReader& reader) {
  ticket = reader.ReadString(MmoReadLimits::kMaxTextBytes);
}

void RequestCheckChatTicketMessage::SerializeData(Engine::NetWriter& writer) const { writer.WriteString(ticket); }

void RequestCheckChatTicketMessage::DeserializeData(Engine::NetReader& reader) {
  ticket = reader.ReadString(MmoReadLimits::kMaxTextBytes);
}

void ResponseCheckChatTicketMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  if (error == Error::None) mapServer.Serialize(writer);
}

void ResponseCheckChatTicketMessage::DeserializeData(Engine::NetReader& reader) {
  const auto readError = static_cast<Error>(reader.ReadByte());
  // Stays at its defaults on an error, so the assignment below clears any earlier map server.
  CentralServerPeerInfo readServer;
  if (readError == Error::None) readServer.Deserialize(reader);
  error = readError;
  mapServer = std::move(readServer);
}

}  // namespace Varkendel::MMO
