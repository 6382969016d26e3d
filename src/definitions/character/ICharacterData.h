#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/RecordList.h"

// Every character's stored state. The plain record (CharacterData) and the live character
// entities both implement it, so every character rule runs unchanged on either. Each property
// is a read and a write; a list write replaces the list's contents with the given elements,
// which stay shared with whoever else holds them.
class ICharacterData {
 public:
  virtual ~ICharacterData() = default;

  virtual std::string Id() const = 0;
  virtual void SetId(const std::string& value) = 0;
  virtual int32_t DataId() const = 0;
  virtual void SetDataId(int32_t value) = 0;
  virtual int32_t EntityId() const = 0;
  virtual void SetEntityId(int32_t value) = 0;
  virtual std::string CharacterName() const = 0;
  virtual void SetCharacterName(const std::string& value) = 0;
  virtual std::string Title() const = 0;
  virtual void SetTitle(const std::string& value) = 0;
  virtual int16_t Level() const = 0;
  virtual void SetLevel(int16_t value) = 0;
  virtual int32_t Exp() const = 0;
  virtual void SetExp(int32_t value) = 0;
  virtual int32_t CurrentHp() const = 0;
  virtual void SetCurrentHp(int32_t value) = 0;
  virtual int32_t CurrentMp() const = 0;
  virtual void SetCurrentMp(int32_t value) = 0;
  virtual int32_t CurrentStamina() const = 0;
  virtual void SetCurrentStamina(int32_t value) = 0;
  virtual int32_t CurrentFood() const = 0;
  virtual void SetCurrentFood(int32_t value) = 0;
  virtual int32_t CurrentWater() const = 0;
  virtual void SetCurrentWater(int32_t value) = 0;
  virtual uint8_t EquipWeaponSet() const = 0;
  virtual void SetEquipWeaponSet(uint8_t value) = 0;

  // The list index is the set index.
  virtual IList<EquipWeaponsPtr>& SelectableWeaponSets() = 0;
  virtual const IList<EquipWeaponsPtr>& SelectableWeaponSets() const = 0;
  virtual void SetSelectableWeaponSets(const std::vector<EquipWeaponsPtr>& value) = 0;
  // The active weapon set; reading or writing it first grows the sets up to the active index.
  virtual EquipWeaponsPtr EquipWeapons() = 0;
  virtual void SetEquipWeapons(EquipWeaponsPtr value) = 0;
  virtual IList<CharacterAttributePtr>& Attributes() = 0;
  virtual const IList<CharacterAttributePtr>& Attributes() const = 0;
  virtual void SetAttributes(const std::vector<CharacterAttributePtr>& value) = 0;
  virtual IList<CharacterSkillPtr>& Skills() = 0;
  virtual const IList<CharacterSkillPtr>& Skills() const = 0;
  virtual void SetSkills(const std::vector<CharacterSkillPtr>& value) = 0;
  virtual IList<CharacterSkillUsagePtr>& SkillUsages() = 0;
  virtual const IList<CharacterSkillUsagePtr>& SkillUsages() const = 0;
  virtual void SetSkillUsages(const std::vector<CharacterSkillUsagePtr>& value) = 0;
  virtual IList<CharacterBuffPtr>& Buffs() = 0;
  virtual const IList<CharacterBuffPtr>& Buffs() const = 0;
  virtual void SetBuffs(const std::vector<CharacterBuffPtr>& value) = 0;
  // Worn equipment other than the weapon sets.
  virtual IList<CharacterItemPtr>& EquipItems() = 0;
  virtual const IList<CharacterItemPtr>& EquipItems() const = 0;
  virtual void SetEquipItems(const std::vector<CharacterItemPtr>& value) = 0;
  // The inventory.
  virtual IList<CharacterItemPtr>& NonEquipItems() = 0;
  virtual const IList<CharacterItemPtr>& NonEquipItems() const = 0;
  virtual void SetNonEquipItems(const std::vector<CharacterItemPtr>& value) = 0;
  virtual IList<CharacterSummonPtr>& Summons() = 0;
  virtual const IList<CharacterSummonPtr>& Summons() const = 0;
  virtual void SetSummons(const std::vector<CharacterSummonPtr>& value) = 0;
};
