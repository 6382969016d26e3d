#pragma once

#include <cstdint>
#include <string_view>

#include "base/utils/MinMaxFloat.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/stats/CharacterStats.h"
#include "definitions/stats/GameDataDictionaries.h"

class ICharacterData;

// One character's derived numbers, rebuilt only after something marked it dirty, so per-frame
// and per-hit questions cost a look-up instead of a walk over class, equipment, sockets, buffs
// and skills. The six dictionaries live as long as the cache: a rebuild clears and refills them.
class CharacterDataCache {
 public:
  CharacterDataCache() = default;
  CharacterDataCache(const CharacterDataCache&) = delete;
  CharacterDataCache& operator=(const CharacterDataCache&) = delete;

  CharacterDataCache* MarkToMakeCaches() {
    isRecaching_ = true;
    return this;
  }
  // Rebuilds from `characterData` when dirty; otherwise changes nothing.
  CharacterDataCache* MakeCache(const ICharacterData& characterData);

  bool IsRecaching() const { return isRecaching_; }
  const CharacterStats& Stats() const { return stats_; }
  const AttributeDictionary& Attributes() const { return attributes_; }
  const SkillDictionary& Skills() const { return skills_; }
  const ResistanceDictionary& Resistances() const { return resistances_; }
  const ArmorDictionary& Armors() const { return armors_; }
  const DamageDictionary& IncreaseDamages() const { return increaseDamages_; }
  const EquipmentSetDictionary& EquipmentSets() const { return equipmentSets_; }
  int32_t MaxHp() const { return maxHp_; }
  int32_t MaxMp() const { return maxMp_; }
  int32_t MaxStamina() const { return maxStamina_; }
  int32_t MaxFood() const { return maxFood_; }
  int32_t MaxWater() const { return maxWater_; }
  float AtkSpeed() const { return atkSpeed_; }
  float MoveSpeed() const { return moveSpeed_; }
  float BaseMoveSpeed() const { return baseMoveSpeed_; }
  float TotalItemWeight() const { return totalItemWeight_; }
  int16_t TotalItemSlot() const { return totalItemSlot_; }
  float LimitItemWeight() const { return limitItemWeight_; }
  int16_t LimitItemSlot() const { return limitItemSlot_; }
  bool DisallowMove() const { return disallowMove_; }
  bool DisallowAttack() const { return disallowAttack_; }
  bool DisallowUseSkill() const { return disallowUseSkill_; }
  bool DisallowUseItem() const { return disallowUseItem_; }
  bool IsHide() const { return isHide_; }
  bool MuteFootstepSound() const { return muteFootstepSound_; }

  // By text id (hashed into a data id) or by data id; 0 (or a (0, 0) range) when the id names no
  // record or the cache has no entry for it.
  float GetAttribute(std::string_view id) const;
  float GetAttribute(int32_t dataId) const;
  int16_t GetSkill(std::string_view id) const;
  int16_t GetSkill(int32_t dataId) const;
  float GetResistance(std::string_view id) const;
  float GetResistance(int32_t dataId) const;
  float GetArmor(std::string_view id) const;
  float GetArmor(int32_t dataId) const;
  MinMaxFloat GetIncreaseDamage(std::string_view id) const;
  MinMaxFloat GetIncreaseDamage(int32_t dataId) const;
  int32_t GetEquipmentSet(std::string_view id) const;
  int32_t GetEquipmentSet(int32_t dataId) const;

 private:
  bool isRecaching_ = false;
  CharacterStats stats_;
  AttributeDictionary attributes_;
  SkillDictionary skills_;
  ResistanceDictionary resistances_;
  ArmorDictionary armors_;
  DamageDictionary increaseDamages_;
  EquipmentSetDictionary equipmentSets_;
  int32_t maxHp_ = 0;
  int32_t maxMp_ = 0;
  int32_t maxStamina_ = 0;
  int32_t maxFood_ = 0;
  int32_t maxWater_ = 0;
  float atkSpeed_ = 0;
  float moveSpeed_ = 0;
  float baseMoveSpeed_ = 0;
  float totalItemWeight_ = 0;
  int16_t totalItemSlot_ = 0;
  float limitItemWeight_ = 0;
  int16_t limitItemSlot_ = 0;
  bool disallowMove_ = false;
  bool disallowAttack_ = false;
  bool disallowUseSkill_ = false;
  bool disallowUseItem_ = false;
  bool isHide_ = false;
  bool muteFootstepSound_ = false;
};
