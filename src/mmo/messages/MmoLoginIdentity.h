#pragma once

#include <cstddef>
#include <string>

namespace Engine {
class NetReader;
class NetWriter;
}  // namespace Engine

namespace Varkendel::MMO {

// Who a player's client says it is in its ready message to a map server: the user id, access
// token and selected character id the central server gave it, three strings in that order. The
// token is a secret: it is never logged.
struct MapLoginIdentity {
  static constexpr size_t kMaxUserIdBytes = 128;
  static constexpr size_t kMaxAccessTokenBytes = 512;
  static constexpr size_t kMaxCharacterIdBytes = 128;

  std::string userId;
  std::string accessToken;
  std::string characterId;

  void Serialize(Engine::NetWriter& writer) const;
  // Engine::DecodeError when a string is missing or over its cap, or bytes are left over.
  void Deserialize(Engine::NetReader& reader);
  // All three are set.
  bool IsComplete() const { return !userId.empty() && !accessToken.empty() && !characterId.empty(); }
  bool operator==(const MapLoginIdentity&) const = default;
};

}  // namespace Varkendel::MMO
