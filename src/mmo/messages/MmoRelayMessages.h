#pragma once

// Messages without acknowledgement between map and chat servers (22) and the warp a map server
// sends its client (inside the game layer's warp message).

#include <cstdint>
#include <string>

#include "mmo/messages/MmoPeerRecords.h"

namespace Engine {
class NetReader;
class NetWriter;
}  // namespace Engine

namespace Varkendel::MMO {

// Message 22. Remove carries the ids alone; Add the name, class, level, party and guild too;
// Online those and the HP and MP.
struct UpdateUserCharacterMessage {
  enum class UpdateType : uint8_t { Add = 0, Remove = 1, Online = 2 };
  UpdateType type = UpdateType::Add;
  UserCharacterData data;

  static bool HasCharacterFields(UpdateType type) { return type == UpdateType::Add || type == UpdateType::Online; }
  void Serialize(Engine::NetWriter& writer) const;
  // Reads into a new value; this one is left as it was when the read fails.
  void Deserialize(Engine::NetReader& reader);
  bool operator==(const UpdateUserCharacterMessage&) const = default;
};

struct MMOWarpMessage {
  std::string networkAddress;
  int32_t networkPort = 0;

  void Serialize(Engine::NetWriter& writer) const;
  void Deserialize(Engine::NetReader& reader);
  bool operator==(const MMOWarpMessage&) const = default;
};

}  // namespace Varkendel::MMO
