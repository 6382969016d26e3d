#pragma once

// Adapters of the element records a character file holds. Keys in write order; "required"
// keys fail the whole file when missing or of another type.

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterQuest.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/EquipWeapons.h"
#include "engine/storage/SaveAdapters.h"

namespace Varkendel {

// "dataId" i32, "amount" i16; both required.
class CharacterAttributeSerializationSurrogate final : public Engine::SaveAdapter<CharacterAttribute> {
 public:
  void GetObjectData(const CharacterAttribute& record, Engine::SaveRecord& values) const override;
  void SetObjectData(CharacterAttribute& record, const Engine::SaveRecord& values) const override;
};

// "type" byte, "dataId" i32, "level" i16, "buffRemainsDuration" f32; all required.
class CharacterBuffSerializationSurrogate final : public Engine::SaveAdapter<CharacterBuff> {
 public:
  void GetObjectData(const CharacterBuff& record, Engine::SaveRecord& values) const override;
  void SetObjectData(CharacterBuff& record, const Engine::SaveRecord& values) const override;
};

// "hotkeyId" text and "type" byte required; "relateId" text optional (absent).
class CharacterHotkeySerializationSurrogate final : public Engine::SaveAdapter<CharacterHotkey> {
 public:
  void GetObjectData(const CharacterHotkey& record, Engine::SaveRecord& values) const override;
  void SetObjectData(CharacterHotkey& record, const Engine::SaveRecord& values) const override;
};

// "id" text, "dataId" i32, "level" i16, "amount" i16, "equipSlotIndex" byte, "durability" f32,
// "exp" i32, "lockRemainsDuration" f32, "ammo" i16, "sockets" list of i32. Optional on
// reading: "id" (a new random id when missing or empty), "ammo", "sockets", "equipSlotIndex".
class CharacterItemSerializationSurrogate final : public Engine::SaveAdapter<CharacterItem> {
 public:
  void GetObjectData(const CharacterItem& record, Engine::SaveRecord& values) const override;
  void SetObjectData(CharacterItem& record, const Engine::SaveRecord& values) const override;
};

// "dataId" i32, "isComplete" boolean, "killedMonsters" map i32 -> i32 (absent allowed).
class CharacterQuestSerializationSurrogate final : public Engine::SaveAdapter<CharacterQuest> {
 public:
  void GetObjectData(const CharacterQuest& record, Engine::SaveRecord& values) const override;
  void SetObjectData(CharacterQuest& record, const Engine::SaveRecord& values) const override;
};

// "dataId" i32, "level" i16; both required.
class CharacterSkillSerializationSurrogate final : public Engine::SaveAdapter<CharacterSkill> {
 public:
  void GetObjectData(const CharacterSkill& record, Engine::SaveRecord& values) const override;
  void SetObjectData(CharacterSkill& record, const Engine::SaveRecord& values) const override;
};

// "type" byte, "dataId" i32, "coolDownRemainsDuration" f32; all required.
class CharacterSkillUsageSerializationSurrogate final : public Engine::SaveAdapter<CharacterSkillUsage> {
 public:
  void GetObjectData(const CharacterSkillUsage& record, Engine::SaveRecord& values) const override;
  void SetObjectData(CharacterSkillUsage& record, const Engine::SaveRecord& values) const override;
};

// "type" byte, "dataId" i32, "summonRemainsDuration" f32, "level" i16, "exp" i32,
// "currentHp" i32, "currentMp" i32; all required. Writing takes the live creature's values while
// it exists; its network object id is never stored.
class CharacterSummonSerializationSurrogate final : public Engine::SaveAdapter<CharacterSummon> {
 public:
  void GetObjectData(const CharacterSummon& record, Engine::SaveRecord& values) const override;
  void SetObjectData(CharacterSummon& record, const Engine::SaveRecord& values) const override;
};

// A weapon set is stored member by member: "rightHand", then "leftHand", each an item record
// (an absent hand stored absent). The record type has no field list of its own, so this spells
// those members out; it is not one of the character file's named adapters.
class EquipWeaponsMembersSurrogate final : public Engine::SaveAdapter<EquipWeapons> {
 public:
  void GetObjectData(const EquipWeapons& record, Engine::SaveRecord& values) const override;
  void SetObjectData(EquipWeapons& record, const Engine::SaveRecord& values) const override;
};

}  // namespace Varkendel
