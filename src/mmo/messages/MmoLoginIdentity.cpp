/*
 * Writes and reads the three login strings in a fixed order, with a size cap on each when reading.
 */
#include "mmo/messages/MmoLoginIdentity.h"

#include <utility>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Varkendel::MMO {

void MapLoginIdentity::Serialize(Engine::NetWriter& writer) const {
  writer.WriteString(userId);
  writer.WriteString(accessToken);
  writer.WriteString(characterId);
}

void MapLoginIdentity::Deserialize(Engine::NetReader& reader) {
  MapLoginIdentity read;
  read.userId = reader.ReadString(kMaxUserIdBytes);
  read.accessToken = reader.ReadString(kMaxAccessTokenBytes);
  read.characterId = reader.ReadString(kMaxCharacterIdBytes);
  // Leftover bytes are refused before the assignment below, so any decoding error leaves this
  // identity unchanged.
  reader.ExpectEnd();
  *this = std::move(read);
}

}  // namespace Varkendel::MMO
