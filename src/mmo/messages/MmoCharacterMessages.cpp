/*
 * Writes and reads the bodies of the character list, create, delete and select messages. Whole
 * characters are handed to PlayerCharacterDataNetForm, while the other fields are written directly
 * in a fixed order that the readers repeat. Readers with several fields collect them in locals and
 * set the members last, so a read that throws leaves the message unchanged.
 */
#include "mmo/messages/MmoCharacterMessages.h"

#include <utility>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "mmo/messages/MmoReadLimits.h"

namespace Varkendel::MMO {

void ResponseCharactersMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  // The count must match the characters actually written, so null slots are skipped in both loops.
  // Three slots with a null in the middle send a count of 2, and the receiver gets a list of two:
  // slot positions are not kept.
  int32_t count = 0;
  for (const auto& character : characters)
    if (character) ++count;
  writer.WriteInt32(count);
  for (const auto& character : characters)
    if (character) PlayerCharacterDataNetForm::SerializeCharacterData(*character, writer);
}

void ResponseCharactersMessage::DeserializeData(Engine::NetReader& reader) {
  const auto readError = static_cast<Error>(reader.ReadByte());
  // The count is read against kMaxCharacters before it sizes the reserve below.
  const int32_t count = reader.ReadCount(1, MmoReadLimits::kMaxCharacters);
  std::vector<std::shared_ptr<PlayerCharacterData>> read;
  read.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) read.push_back(PlayerCharacterDataNetForm::DeserializeCharacterData(reader));
  characters = std::move(read);
  error = readError;
}

void RequestCreateCharacterMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteString(characterName);
  writer.WriteInt32(entityId);
  writer.WriteInt32(dataId);
  writer.WriteInt32(factionId);
  // The extra bytes must stay last: the reader takes everything left in the message as `extra`, so
  // a field added after them would be swallowed.
  writer.WriteBytes(extra);
}

void RequestCreateCharacterMessage::DeserializeData(Engine::NetReader& reader) {
  std::string readName = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  const int32_t readEntityId = reader.ReadInt32();
  const int32_t readDataId = reader.ReadInt32();
  const int32_t readFactionId = reader.ReadInt32();
  // Checked before the bytes are read or any member is set. Data over the cap is rejected, not cut
  // short; exactly the cap is accepted.
  if (reader.Remaining() > MmoReadLimits::kMaxCreateExtraBytes)
    throw Engine::DecodeError("create-character extra data over " +
                              std::to_string(MmoReadLimits::kMaxCreateExtraBytes) + " bytes");
  const auto rest = reader.ReadBytes(reader.Remaining());
  characterName = std::move(readName);
  entityId = readEntityId;
  dataId = readDataId;
  factionId = readFactionId;
  // Replaces earlier contents; with no bytes left, `extra` becomes empty.
  extra.assign(rest.begin(), rest.end());
}

void RequestDeleteCharacterMessage::DeserializeData(Engine::NetReader& reader) {
  // One field needs no local: the member is assigned only once ReadString has returned.
  characterId = reader.ReadString(MmoReadLimits::kMaxTextBytes);
}

void RequestSelectCharacterMessage::DeserializeData(Engine::NetReader& reader) {
  characterId = reader.ReadString(MmoReadLimits::kMaxTextBytes);
}

void ResponseSelectCharacterMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  // Scene, address and port are written even with an error, and the reader always expects them.
  writer.WriteString(sceneName);
  writer.WriteString(networkAddress);
  writer.WriteInt32(networkPort);
}

void ResponseSelectCharacterMessage::DeserializeData(Engine::NetReader& reader) {
  const auto readError = static_cast<Error>(reader.ReadByte());
  std::string readScene = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  std::string readAddress = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  const int32_t readPort = reader.ReadInt32();
  error = readError;
  sceneName = std::move(readScene);
  networkAddress = std::move(readAddress);
  networkPort = readPort;
}

}  // namespace Varkendel::MMO
