/*
 * Writes, reads, names and converts the records servers exchange about app servers and users. A
 * Serialize and its Deserialize must keep the same field order, since nothing in the stream marks
 * a field. The readers keep nothing until the last read has returned, so a read that throws leaves
 * the record as it was.
 */
#include "mmo/messages/MmoPeerRecords.h"

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/messages/MmoReadLimits.h"

namespace Varkendel::MMO {

std::string PeerTypeName(CentralServerPeerType type) {
  switch (type) {
    case CentralServerPeerType::MapSpawnServer: return "MapSpawnServer";
    case CentralServerPeerType::MapServer: return "MapServer";
    case CentralServerPeerType::InstanceMapServer: return "InstanceMapServer";
    case CentralServerPeerType::Chat: return "Chat";
  }
  // Reached only by a value without a name: 9 gives "9".
  return std::to_string(static_cast<int>(type));
}

void CentralServerPeerInfo::Serialize(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(peerType));
  writer.WriteString(networkAddress);
  writer.WriteInt32(networkPort);
  writer.WriteString(extra);
}

void CentralServerPeerInfo::Deserialize(Engine::NetReader& reader) {
  CentralServerPeerInfo read;
  // The assignment at the end replaces the whole record; without this copy the local connection id
  // would fall back to 0.
  read.connectionId = connectionId;
  read.peerType = static_cast<CentralServerPeerType>(reader.ReadByte());
  read.networkAddress = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  read.networkPort = reader.ReadInt32();
  read.extra = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  *this = std::move(read);
}

void CentralUserPeerInfo::Serialize(Engine::NetWriter& writer) const {
  writer.WriteString(userId);
  writer.WriteString(accessToken);
}

void CentralUserPeerInfo::Deserialize(Engine::NetReader& reader) {
  std::string readUserId = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  // The last read that can fail, so a new token never ends up beside an old user id.
  accessToken = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  userId = std::move(readUserId);
}

SocialCharacterData UserCharacterData::ToSocialCharacterData() const {
  SocialCharacterData data;
  data.id = id;
  data.characterName = characterName;
  data.dataId = dataId;
  data.level = level;
  data.currentHp = currentHp;
  data.maxHp = maxHp;
  data.currentMp = currentMp;
  data.maxMp = maxMp;
  return data;
}

}  // namespace Varkendel::MMO
