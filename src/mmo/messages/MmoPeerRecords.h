#pragma once

#include <cstdint>
#include <string>

#include "net/social/SocialCharacterData.h"

namespace Engine {
class NetReader;
class NetWriter;
}  // namespace Engine

namespace Varkendel::MMO {

// The kinds of app server that register at the central server. A value without a name travels
// unchanged.
enum class CentralServerPeerType : uint8_t { MapSpawnServer = 0, MapServer = 1, InstanceMapServer = 2, Chat = 3 };

// The name of a peer type ("MapServer"); a value without a name gives its decimal number.
std::string PeerTypeName(CentralServerPeerType type);

// An app server as the central server knows it. `connectionId` is the central server's
// connection of the peer, kept in memory and never sent; `extra` is the map id of a map server,
// the instance id of an instance map server and empty for the others.
struct CentralServerPeerInfo {
  int64_t connectionId = 0;
  CentralServerPeerType peerType = CentralServerPeerType::MapSpawnServer;
  std::string networkAddress;
  int32_t networkPort = 0;
  std::string extra;

  // Peer type (byte), address (text), port (int32), extra (text).
  void Serialize(Engine::NetWriter& writer) const;
  void Deserialize(Engine::NetReader& reader);
  bool operator==(const CentralServerPeerInfo&) const = default;
};

// A logged-in user as the central server knows it; the connection is never sent.
struct CentralUserPeerInfo {
  int64_t connectionId = 0;
  std::string userId;
  std::string accessToken;

  void Serialize(Engine::NetWriter& writer) const;
  void Deserialize(Engine::NetReader& reader);
  bool operator==(const CentralUserPeerInfo&) const = default;
};

// A character on a map server, as map and chat servers tell each other.
struct UserCharacterData {
  std::string id;
  std::string userId;
  std::string characterName;
  int32_t dataId = 0;
  int16_t level = 0;
  int32_t partyId = 0;
  int32_t guildId = 0;
  int32_t currentHp = 0;
  int32_t maxHp = 0;
  int32_t currentMp = 0;
  int32_t maxMp = 0;

  // The social member form: the user, party and guild ids are dropped.
  SocialCharacterData ToSocialCharacterData() const;
  bool operator==(const UserCharacterData&) const = default;
};

}  // namespace Varkendel::MMO
