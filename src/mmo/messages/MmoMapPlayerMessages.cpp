/*
 * Writes and reads the messages that validate, save and warp a map server's player. Characters are
 * optional in them: two local helpers put a presence flag before each one, and the validate, save
 * and warp requests or answers that carry a character share that form. Readers finish decoding
 * before they set members, so a message that ends early or breaks a limit does not leave a mix of
 * old and new fields.
 */
#include "mmo/messages/MmoMapPlayerMessages.h"

#include <utility>

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "mmo/messages/MmoReadLimits.h"
#include "mmo/messages/MmoVectorForm.h"

namespace Varkendel::MMO {

namespace {

void WriteCharacter(const std::shared_ptr<PlayerCharacterData>& character, Engine::NetWriter& writer) {
  // The flag lets a null character travel as a single false value, with no character data after
  // it.
  writer.WriteBool(character != nullptr);
  if (character) PlayerCharacterDataNetForm::SerializeCharacterData(*character, writer);
}

std::shared_ptr<PlayerCharacterData> ReadCharacter(Engine::NetReader& reader) {
  // False gives a null pointer, so callers must check the result before using it.
  if (!reader.ReadBool()) return nullptr;
  return PlayerCharacterDataNetForm::DeserializeCharacterData(reader);
}

}  // namespace

void RequestValidateMapPlayerMessage::SerializeData(Engine::NetWriter& writer) const {
  // Four strings in a row carry nothing to tell them apart, so swapping two here without swapping
  // them in the reader would exchange their values unnoticed.
  writer.WriteString(userId);
  writer.WriteString(accessToken);
  writer.WriteString(characterId);
  writer.WriteString(mapId);
}

void RequestValidateMapPlayerMessage::DeserializeData(Engine::NetReader& reader) {
  std::string readUser = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  std::string readToken = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  std::string readCharacter = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  std::string readMap = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  userId = std::move(readUser);
  accessToken = std::move(readToken);
  characterId = std::move(readCharacter);
  mapId = std::move(readMap);
}

void ResponseValidateMapPlayerMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  // The character is independent of the error: the flag alone says whether one follows.
  WriteCharacter(character, writer);
  writer.WriteBool(warpArrival);
}

void ResponseValidateMapPlayerMessage::DeserializeData(Engine::NetReader& reader) {
  const auto readError = static_cast<Error>(reader.ReadByte());
  auto readCharacter = ReadCharacter(reader);
  // The arrival flag comes after the character, so it can be read only once the character has been
  // decoded in full.
  const bool readArrival = reader.ReadBool();
  error = readError;
  character = std::move(readCharacter);
  warpArrival = readArrival;
}

void RequestSaveMapCharacterMessage::SerializeData(Engine::NetWriter& writer) const {
  // A null character is still written, as the false flag, and the receiver ends up with null.
  WriteCharacter(character, writer);
}

// The member is replaced only when ReadCharacter returns; if it throws, the earlier character
// stays.
void RequestSaveMapCharacterMessage::DeserializeData(Engine::NetReader& reader) { character = ReadCharacter(reader); }

void RequestWarpMapCharacterMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteString(mapName);
  WriteVector(writer, position);
  writer.WriteBool(overrideRotation);
  // Sent even when overrideRotation is false, so the character starts after the same fields either
  // way.
  WriteVector(writer, rotation);
  WriteCharacter(character, writer);
}

void RequestWarpMapCharacterMessage::DeserializeData(Engine::NetReader& reader) {
  std::string readMap = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  const Engine::Vector3 readPosition = ReadVector(reader);
  const bool readOverride = reader.ReadBool();
  const Engine::Vector3 readRotation = ReadVector(reader);
  // Decoded before the first member is set, so a bad character also leaves the map name, position
  // and rotation untouched.
  auto readCharacter = ReadCharacter(reader);
  mapName = std::move(readMap);
  position = readPosition;
  overrideRotation = readOverride;
  rotation = readRotation;
  character = std::move(readCharacter);
}

void ResponseWarpMapCharacterMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  // Address and port are written for errors too; a receiver should look at `error` before using
  // them.
  writer.WriteString(networkAddress);
  writer.WriteInt32(networkPort);
}

void ResponseWarpMapCharacterMessage::DeserializeData(Engine::NetReader& reader) {
  const auto readError = static_cast<Error>(reader.ReadByte());
  std::string readAddress = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  const int32_t readPort = reader.ReadInt32();
  // All three reads have succeeded by this point, so the error and the address it belongs to
  // change together.
  error = readError;
  networkAddress = std::move(readAddress);
  networkPort = readPort;
}

}  // namespace Varkendel::MMO
