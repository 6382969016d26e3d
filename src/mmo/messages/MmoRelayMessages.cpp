/*
 * Writes and reads the character update between map and chat servers and the address of a warp. An
 * update starts with its type, because the type alone tells the reader which fields follow; both
 * sides must branch on it alike or the reader loses its place in the stream.
 */
#include "mmo/messages/MmoRelayMessages.h"

#include <utility>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/messages/MmoReadLimits.h"

namespace Varkendel::MMO {

void UpdateUserCharacterMessage::Serialize(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(type));
  writer.WriteString(data.id);
  writer.WriteString(data.userId);
  // A type without a name, such as 7, stops here like Remove: the type and the two ids.
  if (!HasCharacterFields(type)) return;
  writer.WriteString(data.characterName);
  writer.WriteInt32(data.dataId);
  writer.WriteInt16(data.level);
  writer.WriteInt32(data.partyId);
  writer.WriteInt32(data.guildId);
  if (type != UpdateType::Online) return;
  writer.WriteInt32(data.currentHp);
  writer.WriteInt32(data.maxHp);
  writer.WriteInt32(data.currentMp);
  writer.WriteInt32(data.maxMp);
}

void UpdateUserCharacterMessage::Deserialize(Engine::NetReader& reader) {
  // Fields the type does not carry take their defaults, not earlier values: an Add read into an
  // object that held an Online update leaves its HP and MP at 0.
  UpdateUserCharacterMessage read;
  read.type = static_cast<UpdateType>(reader.ReadByte());
  read.data.id = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  read.data.userId = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  if (HasCharacterFields(read.type)) {
    read.data.characterName = reader.ReadString(MmoReadLimits::kMaxTextBytes);
    read.data.dataId = reader.ReadInt32();
    read.data.level = reader.ReadInt16();
    read.data.partyId = reader.ReadInt32();
    read.data.guildId = reader.ReadInt32();
  }
  if (read.type == UpdateType::Online) {
    read.data.currentHp = reader.ReadInt32();
    read.data.maxHp = reader.ReadInt32();
    read.data.currentMp = reader.ReadInt32();
    read.data.maxMp = reader.ReadInt32();
  }
  *this = std::move(read);
}

void MMOWarpMessage::Serialize(Engine::NetWriter& writer) const {
  writer.WriteString(networkAddress);
  writer.WriteInt32(networkPort);
}

void MMOWarpMessage::Deserialize(Engine::NetReader& reader) {
  // Held back until the port is read too, so a failed read cannot pair a new address with the old
  // port.
  std::string readAddress = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  networkPort = reader.ReadInt32();
  networkAddress = std::move(readAddress);
}

}  // namespace Varkendel::MMO
