/*
 * Builds a member record from a character and moves it to and from the fixed field order that
 * groups embed for their members.
 */
#include "net/social/SocialCharacterData.h"

#include "definitions/character/IPlayerCharacterData.h"

namespace Varkendel {

SocialCharacterData SocialCharacterData::Create(const IPlayerCharacterData& character) {
  SocialCharacterData data;
  data.id = character.Id();
  data.characterName = character.CharacterName();
  data.dataId = character.DataId();
  data.level = character.Level();
  data.currentHp = character.CurrentHp();
  data.currentMp = character.CurrentMp();
  return data;
}

void SocialCharacterData::Serialize(Engine::NetWriter& writer) const {
  writer.WriteString(id);
  writer.WriteString(characterName);
  writer.WriteInt32(dataId);
  writer.WriteInt16(level);
  writer.WriteInt32(currentHp);
  writer.WriteInt32(maxHp);
  writer.WriteInt32(currentMp);
  writer.WriteInt32(maxMp);
}

// Mirrors Serialize field by field, so a field added to one must be added to the other at the same
// place. Its size also belongs in kMinFormBytes, which SocialGroupData::ReadGroup uses for the
// smallest member entry.
SocialCharacterData SocialCharacterData::Read(Engine::NetReader& reader) {
  SocialCharacterData data;
  data.id = reader.ReadString();
  data.characterName = reader.ReadString();
  data.dataId = reader.ReadInt32();
  data.level = reader.ReadInt16();
  data.currentHp = reader.ReadInt32();
  data.maxHp = reader.ReadInt32();
  data.currentMp = reader.ReadInt32();
  data.maxMp = reader.ReadInt32();
  return data;
}

void SocialCharacterData::Deserialize(Engine::NetReader& reader) { *this = Read(reader); }

}  // namespace Varkendel
