#pragma once

// A map server's messages with the central server about its players: the check of a player who
// joined (64, 65: user, token, character and the asking map, answered with the whole character)
// and the save of a character back (66, 67), and the warp of a player to another map's server
// (68, 69) or to a new instance of a map (70, 71, the same payloads). All travel on the map server's registration
// connection. Every answer's error enumeration is its nested Error; a value outside it is
// carried unchanged.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math/Vector3.h"
#include "net/messages/GameMessages.h"

class PlayerCharacterData;

namespace Varkendel::MMO {

struct RequestValidateMapPlayerMessage : BaseAckMessage {
  std::string userId;
  std::string accessToken;
  std::string characterId;
  // The map id (or instance id) the asking map server registered with.
  std::string mapId;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// The error, then a flag and the whole character in its network form
// (PlayerCharacterDataNetForm) when there is one (the reader repairs it against the registered
// game data), then whether it arrives by a warp: at its stored place, not the map's spawn point.
struct ResponseValidateMapPlayerMessage : BaseAckMessage {
  enum class Error : uint8_t {
    None = 0,
    InvalidAccessToken = 1,
    NotOwner = 2,
    NotSelectedForThisMap = 3,
    NoSuchCharacter = 4,
  };
  Error error = Error::None;
  std::shared_ptr<PlayerCharacterData> character;
  bool warpArrival = false;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// The whole character as the map server holds it.
struct RequestSaveMapCharacterMessage : BaseAckMessage {
  std::shared_ptr<PlayerCharacterData> character;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

struct ResponseSaveMapCharacterMessage : BaseAckMessage {
  enum class Error : uint8_t {
    None = 0,
    // The character was not confirmed on the map server that saves it.
    NotConfirmedHere = 1,
    SaveFailed = 2,
  };
  Error error = Error::None;

  void SerializeData(Engine::NetWriter& writer) const override { writer.WriteByte(static_cast<uint8_t>(error)); }
  void DeserializeData(Engine::NetReader& reader) override { error = static_cast<Error>(reader.ReadByte()); }
};

// A map server moves a player it plays to the server of `mapName`: the character as it holds it,
// to be stored on that map at the warp's position (and rotation, when overridden).
struct RequestWarpMapCharacterMessage : BaseAckMessage {
  std::string mapName;
  Engine::Vector3 position;
  bool overrideRotation = false;
  Engine::Vector3 rotation;
  std::shared_ptr<PlayerCharacterData> character;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// The error, then the address and port of the map server the player goes to (empty and 0 when
// refused).
struct ResponseWarpMapCharacterMessage : BaseAckMessage {
  enum class Error : uint8_t {
    None = 0,
    // The character is not played on the asking map server.
    NotOnThisMapServer = 1,
    // No map server serves the map.
    MapNotServed = 2,
    SaveFailed = 3,
    // No map spawner started the instance, or it did not register in time.
    InstanceNotStarted = 4,
  };
  Error error = Error::None;
  std::string networkAddress;
  int32_t networkPort = 0;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

}  // namespace Varkendel::MMO
