/*
 * Writes and reads the payloads of the account messages. Most of them are two texts, so they share
 * WritePair and ReadPair; an answer puts its error byte in front. A reader changes its message
 * only after the last read has succeeded.
 */
#include "mmo/messages/MmoUserMessages.h"

#include <utility>

#include "mmo/messages/MmoReadLimits.h"

namespace Varkendel::MMO {

namespace {

// Two texts, both read before either is kept.
void ReadPair(Engine::NetReader& reader, std::string& first, std::string& second) {
  // Kept in a local because the read of the second text may throw; writing straight to `first`
  // would then leave a new first text beside an old second one.
  std::string readFirst = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  second = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  first = std::move(readFirst);
}

void WritePair(Engine::NetWriter& writer, const std::string& first, const std::string& second) {
  writer.WriteString(first);
  writer.WriteString(second);
}

}  // namespace

void RequestUserLoginMessage::SerializeData(Engine::NetWriter& writer) const { WritePair(writer, username, password); }
void RequestUserLoginMessage::DeserializeData(Engine::NetReader& reader) { ReadPair(reader, username, password); }

void ResponseUserLoginMessage::SerializeData(Engine::NetWriter& writer) const {
  // The texts follow whatever the error is, so the reader takes them without looking at the error.
  writer.WriteByte(static_cast<uint8_t>(error));
  WritePair(writer, userId, accessToken);
}

void ResponseUserLoginMessage::DeserializeData(Engine::NetReader& reader) {
  // Assigned to the member only after ReadPair, so a message cut off in its texts keeps its old
  // error as well.
  const auto readError = static_cast<Error>(reader.ReadByte());
  ReadPair(reader, userId, accessToken);
  error = readError;
}

void RequestUserRegisterMessage::SerializeData(Engine::NetWriter& writer) const {
  WritePair(writer, username, password);
}
void RequestUserRegisterMessage::DeserializeData(Engine::NetReader& reader) { ReadPair(reader, username, password); }

void RequestValidateAccessTokenMessage::SerializeData(Engine::NetWriter& writer) const {
  WritePair(writer, userId, accessToken);
}
void RequestValidateAccessTokenMessage::DeserializeData(Engine::NetReader& reader) {
  ReadPair(reader, userId, accessToken);
}

void ResponseValidateAccessTokenMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  WritePair(writer, userId, accessToken);
}

void ResponseValidateAccessTokenMessage::DeserializeData(Engine::NetReader& reader) {
  const auto readError = static_cast<Error>(reader.ReadByte());
  ReadPair(reader, userId, accessToken);
  error = readError;
}

}  // namespace Varkendel::MMO
