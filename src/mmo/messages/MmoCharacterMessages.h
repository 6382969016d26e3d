#pragma once

// A client's character messages with the central server: the list (10, 11), create (12, 13),
// delete (14, 15) and select (16, 17). Every answer's error enumeration is its nested Error; a
// value outside it is carried unchanged.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/GameMessages.h"

class PlayerCharacterData;

namespace Varkendel::MMO {

struct RequestCharactersMessage : BaseAckMessage {};

// Each character travels in the whole-character network form; the reader repairs each against
// the registered game data (PlayerCharacterDataNetForm).
struct ResponseCharactersMessage : BaseAckMessage {
  enum class Error : uint8_t { None = 0, NotLoggedin = 1 };
  Error error = Error::None;
  // Empty slots are not written.
  std::vector<std::shared_ptr<PlayerCharacterData>> characters;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// The name, the player template's entity id, the class's data id and the faction, then what the
// "SerializeCreateCharacterExtra" hooks wrote (read back as the bytes left).
struct RequestCreateCharacterMessage : BaseAckMessage {
  std::string characterName;
  int32_t entityId = 0;
  int32_t dataId = 0;
  int32_t factionId = 0;
  std::vector<uint8_t> extra;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

struct ResponseCreateCharacterMessage : BaseAckMessage {
  enum class Error : uint8_t {
    None = 0,
    NotLoggedin = 1,
    InvalidData = 2,
    TooShortCharacterName = 3,
    TooLongCharacterName = 4,
    CharacterNameAlreadyExisted = 5,
  };
  Error error = Error::None;

  void SerializeData(Engine::NetWriter& writer) const override { writer.WriteByte(static_cast<uint8_t>(error)); }
  void DeserializeData(Engine::NetReader& reader) override { error = static_cast<Error>(reader.ReadByte()); }
};

struct RequestDeleteCharacterMessage : BaseAckMessage {
  std::string characterId;

  void SerializeData(Engine::NetWriter& writer) const override { writer.WriteString(characterId); }
  void DeserializeData(Engine::NetReader& reader) override;
};

struct ResponseDeleteCharacterMessage : BaseAckMessage {
  enum class Error : uint8_t { None = 0, NotLoggedin = 1 };
  Error error = Error::None;

  void SerializeData(Engine::NetWriter& writer) const override { writer.WriteByte(static_cast<uint8_t>(error)); }
  void DeserializeData(Engine::NetReader& reader) override { error = static_cast<Error>(reader.ReadByte()); }
};

struct RequestSelectCharacterMessage : BaseAckMessage {
  std::string characterId;

  void SerializeData(Engine::NetWriter& writer) const override { writer.WriteString(characterId); }
  void DeserializeData(Engine::NetReader& reader) override;
};

// The map server to join: its scene, address and port.
struct ResponseSelectCharacterMessage : BaseAckMessage {
  enum class Error : uint8_t {
    None = 0,
    NotLoggedin = 1,
    AlreadySelectCharacter = 2,
    InvalidCharacterData = 3,
    MapNotReady = 4,
  };
  Error error = Error::None;
  std::string sceneName;
  std::string networkAddress;
  int32_t networkPort = 0;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

}  // namespace Varkendel::MMO
