/*
 * Turns the game layer's messages into bytes and back, with each Serialize and its Deserialize
 * naming the same fields in the same order. No field is tagged on the wire, so a change to one
 * side must be made to the other, or later fields are read from the wrong place. A leading type,
 * channel, error or online flag decides which fields follow. Apart from the acknowledged header,
 * readers fill local values first and assign them at the end, so a read that throws part way
 * leaves those fields of the target as they were.
 */
#include "net/messages/GameMessages.h"

namespace Varkendel {

// The channel goes first because the reader needs it to know whether an id closes the message.
void ChatMessage::Serialize(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(channel));
  writer.WriteString(message);
  writer.WriteString(sender);
  writer.WriteString(receiver);
  if (HasChannelId(channel)) writer.WriteInt32(channelId);
}

void ChatMessage::Deserialize(Engine::NetReader& reader) {
  ChatMessage read;
  // The byte is not checked against the named channels. A value of 9 is kept as it is, and
  // HasChannelId answers false for it, so no id is read.
  read.channel = static_cast<ChatChannel>(reader.ReadByte());
  read.message = reader.ReadString();
  read.sender = reader.ReadString();
  read.receiver = reader.ReadString();
  // For the other channels channelId stays 0, even if the target held an id before, because the
  // whole record is replaced.
  if (HasChannelId(read.channel)) read.channelId = reader.ReadInt32();
  *this = std::move(read);
}

// The header is the same for requests and answers; the virtual SerializeData then adds the derived
// message's fields, or nothing for a message that does not override it.
void BaseAckMessage::Serialize(Engine::NetWriter& writer) const {
  writer.WriteUInt32(ackId);
  writer.WriteByte(static_cast<uint8_t>(responseCode));
  SerializeData(writer);
}

void BaseAckMessage::Deserialize(Engine::NetReader& reader) {
  // The header goes straight into this object, so if DeserializeData throws, the id and code have
  // already changed. Reading into a fresh record, as ReadWholeMessage does, keeps such a half-read
  // message from its caller.
  ackId = reader.ReadUInt32();
  responseCode = static_cast<Engine::AckResponseCode>(reader.ReadByte());
  DeserializeData(reader);
}

void ResponseCashShopInfoMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  // An answer with an error ends after the error byte; cash and ids set on the sender's side are
  // not sent.
  if (error != Error::None) return;
  writer.WriteInt32(cash);
  writer.WriteInt32(static_cast<int32_t>(cashShopItemIds.size()));
  for (int32_t itemId : cashShopItemIds) writer.WriteInt32(itemId);
}

void ResponseCashShopInfoMessage::DeserializeData(Engine::NetReader& reader) {
  const Error readError = static_cast<Error>(reader.ReadByte());
  int32_t readCash = 0;
  std::vector<int32_t> ids;
  if (readError == Error::None) {
    readCash = reader.ReadInt32();
    // The 4 is the size of one id on the wire. A negative or oversized count throws here, before
    // reserve can act on it.
    const int32_t count = reader.ReadCount(4);
    ids.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) ids.push_back(reader.ReadInt32());
  }
  // Reached only when the whole body has been read. After an error answer this also resets cash to
  // 0 and empties the list, so no figures from an earlier answer remain.
  error = readError;
  cash = readCash;
  cashShopItemIds = std::move(ids);
}

void ResponseCashShopBuyMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  if (error != Error::None) return;
  writer.WriteInt32(dataId);
  writer.WriteInt32(cash);
}

// Follows the same pattern as the shop info answer: with an error, the item and cash become 0
// instead of keeping old values.
void ResponseCashShopBuyMessage::DeserializeData(Engine::NetReader& reader) {
  const Error readError = static_cast<Error>(reader.ReadByte());
  int32_t readDataId = 0;
  int32_t readCash = 0;
  if (readError == Error::None) {
    readDataId = reader.ReadInt32();
    readCash = reader.ReadInt32();
  }
  error = readError;
  dataId = readDataId;
  cash = readCash;
}

void UpdateSocialMemberMessage::Serialize(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(type));
  writer.WriteInt32(id);
  // Each return cuts the message at a fixed point: Clear ends after the group id, Remove after the
  // member id, and an offline Add or Update after the online flag.
  if (type == UpdateType::Clear) return;
  writer.WriteString(data.id);
  if (!HasMemberData(type)) return;
  writer.WriteString(data.characterName);
  writer.WriteInt32(data.dataId);
  writer.WriteInt16(data.level);
  writer.WriteBool(isOnline);
  if (!isOnline) return;
  writer.WriteInt32(data.currentHp);
  writer.WriteInt32(data.maxHp);
  writer.WriteInt32(data.currentMp);
  writer.WriteInt32(data.maxMp);
}

void UpdateSocialMemberMessage::Deserialize(Engine::NetReader& reader) {
  UpdateSocialMemberMessage read;
  read.type = static_cast<UpdateType>(reader.ReadByte());
  read.id = reader.ReadInt32();
  // Nested conditions mirror the writer's early returns. For an offline member the HP and MP
  // fields keep the defaults of a fresh record, which means "not sent" and not a measured value.
  if (read.type != UpdateType::Clear) {
    read.data.id = reader.ReadString();
    if (HasMemberData(read.type)) {
      read.data.characterName = reader.ReadString();
      read.data.dataId = reader.ReadInt32();
      read.data.level = reader.ReadInt16();
      read.isOnline = reader.ReadBool();
      if (read.isOnline) {
        read.data.currentHp = reader.ReadInt32();
        read.data.maxHp = reader.ReadInt32();
        read.data.currentMp = reader.ReadInt32();
        read.data.maxMp = reader.ReadInt32();
      }
    }
  }
  *this = std::move(read);
}

void UpdatePartyMessage::Serialize(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(type));
  writer.WriteInt32(id);
  // Only fields the type uses are sent. A ChangeLeader record with shareExp set to true therefore
  // reads back with it false, and does not compare equal to the one written.
  switch (type) {
    case UpdateType::Create:
      writer.WriteBool(shareExp);
      writer.WriteBool(shareItem);
      writer.WriteString(characterId);
      break;
    case UpdateType::ChangeLeader: writer.WriteString(characterId); break;
    case UpdateType::Setting:
      writer.WriteBool(shareExp);
      writer.WriteBool(shareItem);
      break;
    // Terminate and unknown types end after the id.
    default: break;
  }
}

void UpdatePartyMessage::Deserialize(Engine::NetReader& reader) {
  UpdatePartyMessage read;
  read.type = static_cast<UpdateType>(reader.ReadByte());
  read.id = reader.ReadInt32();
  switch (read.type) {
    case UpdateType::Create:
      read.shareExp = reader.ReadBool();
      read.shareItem = reader.ReadBool();
      read.characterId = reader.ReadString();
      break;
    case UpdateType::ChangeLeader: read.characterId = reader.ReadString(); break;
    case UpdateType::Setting:
      read.shareExp = reader.ReadBool();
      read.shareItem = reader.ReadBool();
      break;
    // Must consume nothing, as the writer adds nothing here; a whole-message read then finds the
    // end right after the id.
    default: break;
  }
  *this = std::move(read);
}

void UpdateGuildMessage::Serialize(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(type));
  writer.WriteInt32(id);
  // Several types share a field: characterId serves Create, ChangeLeader and SetGuildMemberRole,
  // and level serves both SetSkillLevel and LevelExpSkillPoint. What a shared field refers to can
  // be told only from the type.
  switch (type) {
    case UpdateType::Create:
      writer.WriteString(guildName);
      writer.WriteString(characterId);
      break;
    case UpdateType::ChangeLeader: writer.WriteString(characterId); break;
    case UpdateType::SetGuildMessage: writer.WriteString(guildMessage); break;
    case UpdateType::SetGuildRole:
      writer.WriteByte(guildRole);
      writer.WriteString(roleName);
      writer.WriteBool(canInvite);
      writer.WriteBool(canKick);
      writer.WriteByte(shareExpPercentage);
      break;
    case UpdateType::SetGuildMemberRole:
      writer.WriteString(characterId);
      writer.WriteByte(guildRole);
      break;
    case UpdateType::SetSkillLevel:
      writer.WriteInt32(dataId);
      writer.WriteInt16(level);
      break;
    case UpdateType::LevelExpSkillPoint:
      writer.WriteInt16(level);
      writer.WriteInt32(exp);
      writer.WriteInt16(skillPoint);
      break;
    case UpdateType::SetGold: writer.WriteInt32(gold); break;
    // Terminate, UpdateStorage and unknown types carry the id alone.
    default: break;
  }
}

void UpdateGuildMessage::Deserialize(Engine::NetReader& reader) {
  UpdateGuildMessage read;
  read.type = static_cast<UpdateType>(reader.ReadByte());
  read.id = reader.ReadInt32();
  // A new type with fields needs a case here and in Serialize. With a case only in the writer, its
  // fields would be left unread and ExpectEnd would meet them.
  switch (read.type) {
    case UpdateType::Create:
      read.guildName = reader.ReadString();
      read.characterId = reader.ReadString();
      break;
    case UpdateType::ChangeLeader: read.characterId = reader.ReadString(); break;
    case UpdateType::SetGuildMessage: read.guildMessage = reader.ReadString(); break;
    case UpdateType::SetGuildRole:
      read.guildRole = reader.ReadByte();
      read.roleName = reader.ReadString();
      read.canInvite = reader.ReadBool();
      read.canKick = reader.ReadBool();
      read.shareExpPercentage = reader.ReadByte();
      break;
    case UpdateType::SetGuildMemberRole:
      read.characterId = reader.ReadString();
      read.guildRole = reader.ReadByte();
      break;
    case UpdateType::SetSkillLevel:
      read.dataId = reader.ReadInt32();
      read.level = reader.ReadInt16();
      break;
    case UpdateType::LevelExpSkillPoint:
      read.level = reader.ReadInt16();
      read.exp = reader.ReadInt32();
      read.skillPoint = reader.ReadInt16();
      break;
    case UpdateType::SetGold: read.gold = reader.ReadInt32(); break;
    default: break;
  }
  *this = std::move(read);
}

void UpdateSocialMembersMessage::Serialize(Engine::NetWriter& writer) const {
  writer.WriteInt32(id);
  // An empty list is still sent, as a count of 0, and replaces the receiver's members with none.
  writer.WriteInt32(static_cast<int32_t>(members.size()));
  for (const SocialCharacterData& member : members) member.Serialize(writer);
}

void UpdateSocialMembersMessage::Deserialize(Engine::NetReader& reader) {
  UpdateSocialMembersMessage read;
  read.id = reader.ReadInt32();
  // The smallest size a member can take on the wire bounds the count, so a short payload cannot
  // claim a huge list and make reserve ask for that much memory.
  const int32_t count = reader.ReadCount(SocialCharacterData::kMinFormBytes);
  read.members.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) read.members.push_back(SocialCharacterData::Read(reader));
  *this = std::move(read);
}

}  // namespace Varkendel
