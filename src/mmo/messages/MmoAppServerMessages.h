#pragma once

// The app servers' messages with the central server: registration (0, 1), the address of a
// registered server (2, 3) and a map-spawn request (18, 19). Every answer's error enumeration is
// its nested Error; a value outside it is carried unchanged.

#include <cstdint>
#include <string>

#include "engine/core/math/Vector3.h"
#include "mmo/messages/MmoPeerRecords.h"
#include "net/messages/GameMessages.h"

namespace Varkendel::MMO {

// Request 0. Writing fills `time` with the current time value and `hash` with the register hash
// of the peer type and that time, replacing whatever was set before; with `signingSecret` set,
// `hash` is the signed form (AppServerRegisterHmac) that a central server checks.
struct RequestAppServerRegisterMessage : BaseAckMessage {
  CentralServerPeerInfo peerInfo;
  // Set by every write; the receiver's are the sender's.
  mutable int32_t time = 0;
  mutable std::string hash;
  // The deployment's registration secret, never sent; empty: the unsigned hash.
  std::string signingSecret;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
  // For the receiver: the hash is not empty and equals the hash of the received type and time.
  bool ValidateHash() const;
};

struct ResponseAppServerRegisterMessage : BaseAckMessage {
  enum class Error : uint8_t { None = 0, InvalidHash = 1, MapAlreadyExisted = 2, EventAlreadyExisted = 3 };
  Error error = Error::None;

  void SerializeData(Engine::NetWriter& writer) const override { writer.WriteByte(static_cast<uint8_t>(error)); }
  void DeserializeData(Engine::NetReader& reader) override { error = static_cast<Error>(reader.ReadByte()); }
};

struct RequestAppServerAddressMessage : BaseAckMessage {
  CentralServerPeerType peerType = CentralServerPeerType::MapSpawnServer;
  std::string extra;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

struct ResponseAppServerAddressMessage : BaseAckMessage {
  enum class Error : uint8_t { None = 0, ServerNotFound = 1 };
  Error error = Error::None;
  CentralServerPeerInfo peerInfo;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// Request 18, central server to a map-spawn server.
struct RequestSpawnMapMessage : BaseAckMessage {
  std::string mapId;
  std::string instanceId;
  Engine::Vector3 instanceWarpPosition;
  bool instanceWarpOverrideRotation = false;
  Engine::Vector3 instanceWarpRotation;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

struct ResponseSpawnMapMessage : BaseAckMessage {
  enum class Error : uint8_t {
    None = 0,
    NotReady = 1,
    Unauthorized = 2,
    EmptySceneName = 3,
    CannotExecute = 4,
    Unknow = 5
  };
  Error error = Error::None;
  std::string instanceId;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

}  // namespace Varkendel::MMO
