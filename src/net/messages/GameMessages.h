#pragma once

// The game layer's payload records, fields in wire order. Each writes and reads exactly its
// fields; conditional fields are decided by the fields before them, by writer and reader alike,
// so a record whose conditional fields are absent reads back with them at their defaults. A read
// that runs short or meets a negative or oversized count throws Engine::DecodeError; handlers read
// into a fresh record, so a failed read changes nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "base/records/GameMessage.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetTypes.h"
#include "engine/net/NetWriter.h"
#include "net/social/SocialCharacterData.h"

namespace Varkendel {

// Message 99: one notice code.
struct GameMessageRecord {
  GameMessage::Type type = GameMessage::Type::None;

  void Serialize(Engine::NetWriter& writer) const { writer.WriteByte(static_cast<uint8_t>(type)); }
  void Deserialize(Engine::NetReader& reader) { type = static_cast<GameMessage::Type>(reader.ReadByte()); }
  bool operator==(const GameMessageRecord&) const = default;
};

enum class ChatChannel : uint8_t { Local = 0, Global = 1, Whisper = 2, Party = 3, Guild = 4, System = 5 };

// Message 101. The party or guild id travels only on those two channels.
struct ChatMessage {
  ChatChannel channel = ChatChannel::Local;
  std::string message;
  std::string sender;
  std::string receiver;
  int32_t channelId = 0;

  static bool HasChannelId(ChatChannel channel) {
    return channel == ChatChannel::Party || channel == ChatChannel::Guild;
  }
  void Serialize(Engine::NetWriter& writer) const;
  void Deserialize(Engine::NetReader& reader);
  bool operator==(const ChatMessage&) const = default;
};

// The header of acknowledged messages: the request's id and the answer's code, then the
// message's own fields (SerializeData and DeserializeData).
struct BaseAckMessage {
  uint32_t ackId = 0;
  Engine::AckResponseCode responseCode = Engine::AckResponseCode::Default;

  virtual ~BaseAckMessage() = default;
  void Serialize(Engine::NetWriter& writer) const;
  void Deserialize(Engine::NetReader& reader);
  virtual void SerializeData(Engine::NetWriter& /*writer*/) const {}
  virtual void DeserializeData(Engine::NetReader& /*reader*/) {}

 protected:
  BaseAckMessage() = default;
  BaseAckMessage(const BaseAckMessage&) = default;
  BaseAckMessage& operator=(const BaseAckMessage&) = default;
};

// Request 102: the header alone.
struct RequestCashShopInfoMessage : BaseAckMessage {};

// Request 103.
struct RequestCashShopBuyMessage : BaseAckMessage {
  int32_t dataId = 0;

  void SerializeData(Engine::NetWriter& writer) const override { writer.WriteInt32(dataId); }
  void DeserializeData(Engine::NetReader& reader) override { dataId = reader.ReadInt32(); }
};

// Answer 102: the cash and the items on sale follow only without an error.
struct ResponseCashShopInfoMessage : BaseAckMessage {
  enum class Error : uint8_t { None = 0, NotAvailable = 1, UserNotFound = 2 };
  Error error = Error::None;
  int32_t cash = 0;
  std::vector<int32_t> cashShopItemIds;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// Answer 103: the item and the buyer's cash follow only without an error.
struct ResponseCashShopBuyMessage : BaseAckMessage {
  enum class Error : uint8_t {
    None = 0,
    NotAvailable = 1,
    UserNotFound = 2,
    ItemNotFound = 3,
    NotEnoughCash = 4,
    CannotCarryAllRewards = 5,
  };
  Error error = Error::None;
  int32_t dataId = 0;
  int32_t cash = 0;

  void SerializeData(Engine::NetWriter& writer) const override;
  void DeserializeData(Engine::NetReader& reader) override;
};

// Messages 106 (party members) and 108 (guild members).
struct UpdateSocialMemberMessage {
  enum class UpdateType : uint8_t { Add = 0, Update = 1, Remove = 2, Clear = 3 };
  UpdateType type = UpdateType::Add;
  int32_t id = 0;  // the party or guild
  bool isOnline = false;
  SocialCharacterData data;

  // Name, data id, level and the online flag travel for Add and Update, HP and MP only when
  // online; the member id for every kind but Clear.
  static bool HasMemberData(UpdateType type) { return type == UpdateType::Add || type == UpdateType::Update; }
  void Serialize(Engine::NetWriter& writer) const;
  void Deserialize(Engine::NetReader& reader);
  bool operator==(const UpdateSocialMemberMessage&) const = default;
};

// Message 107.
struct UpdatePartyMessage {
  enum class UpdateType : uint8_t { Create = 0, ChangeLeader = 1, Setting = 2, Terminate = 3 };
  UpdateType type = UpdateType::Create;
  int32_t id = 0;
  bool shareExp = false;
  bool shareItem = false;
  std::string characterId;

  void Serialize(Engine::NetWriter& writer) const;
  void Deserialize(Engine::NetReader& reader);
  bool operator==(const UpdatePartyMessage&) const = default;
};

// Message 109. A type outside the table carries nothing after the id.
struct UpdateGuildMessage {
  enum class UpdateType : uint8_t {
    Create = 0,
    ChangeLeader = 1,
    SetGuildMessage = 2,
    SetGuildRole = 3,
    SetGuildMemberRole = 4,
    SetSkillLevel = 5,
    LevelExpSkillPoint = 6,
    Terminate = 7,
    SetGold = 8,
    UpdateStorage = 9,
  };
  UpdateType type = UpdateType::Create;
  int32_t id = 0;
  std::string guildName;
  std::string guildMessage;
  std::string characterId;
  uint8_t guildRole = 0;
  std::string roleName;
  bool canInvite = false;
  bool canKick = false;
  uint8_t shareExpPercentage = 0;
  int16_t level = 0;
  int32_t exp = 0;
  int16_t skillPoint = 0;
  int32_t gold = 0;
  int32_t dataId = 0;

  void Serialize(Engine::NetWriter& writer) const;
  void Deserialize(Engine::NetReader& reader);
  bool operator==(const UpdateGuildMessage&) const = default;
};

// Message 110.
struct UpdateMapInfoMessage {
  std::string mapId;

  void Serialize(Engine::NetWriter& writer) const { writer.WriteString(mapId); }
  void Deserialize(Engine::NetReader& reader) { mapId = reader.ReadString(); }
  bool operator==(const UpdateMapInfoMessage&) const = default;
};

// Messages 111 (found characters) and 112 (friends).
struct UpdateSocialMembersMessage {
  int32_t id = 0;
  std::vector<SocialCharacterData> members;

  void Serialize(Engine::NetWriter& writer) const;
  void Deserialize(Engine::NetReader& reader);
  bool operator==(const UpdateSocialMembersMessage&) const = default;
};

// Message 113, both ways: a character id.
struct NotifyOnlineCharacterMessage {
  std::string characterId;

  void Serialize(Engine::NetWriter& writer) const { writer.WriteString(characterId); }
  void Deserialize(Engine::NetReader& reader) { characterId = reader.ReadString(); }
  bool operator==(const NotifyOnlineCharacterMessage&) const = default;
};

// Messages 114 (exp) and 115 (gold): one amount.
struct NotifyRewardAmountMessage {
  int32_t amount = 0;

  void Serialize(Engine::NetWriter& writer) const { writer.WriteInt32(amount); }
  void Deserialize(Engine::NetReader& reader) { amount = reader.ReadInt32(); }
  bool operator==(const NotifyRewardAmountMessage&) const = default;
};

// Message 116: the item's data id, then the amount.
struct NotifyRewardItemMessage {
  int32_t dataId = 0;
  int16_t amount = 0;

  void Serialize(Engine::NetWriter& writer) const {
    writer.WriteInt32(dataId);
    writer.WriteInt16(amount);
  }
  void Deserialize(Engine::NetReader& reader) {
    dataId = reader.ReadInt32();
    amount = reader.ReadInt16();
  }
  bool operator==(const NotifyRewardItemMessage&) const = default;
};

// Reads a whole payload into a fresh record: the record's fields and nothing after them.
template <class T>
T ReadWholeMessage(Engine::NetReader& reader) {
  T record;
  record.Deserialize(reader);
  reader.ExpectEnd();
  return record;
}

}  // namespace Varkendel
