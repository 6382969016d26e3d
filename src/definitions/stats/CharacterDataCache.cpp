/*
 * Rebuilds one character's derived numbers in a single pass and answers look-ups from the result.
 * Stats come first, then the weights and slots computed from them, then the flags gathered from
 * buffs. The getters do not check the dirty flag: after a mark they return the old numbers until
 * MakeCache runs again.
 */
#include "definitions/stats/CharacterDataCache.h"

#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/stats/BaseCharacter.h"

using Varkendel::GameInstance;

namespace {
// Goes from data id to record through the registry, then from record to value, since the
// dictionaries are keyed by record. Either miss gives a zero value, and using find leaves the
// dictionary unchanged.
template <class Registry, class Dictionary, class Value = typename Dictionary::mapped_type>
Value Lookup(Registry& registry, const Dictionary& dictionary, int32_t dataId) {
  typename Registry::Entry::second_type record{};
  if (!registry.TryGetValue(dataId, record) || !record) return Value{};
  auto it = dictionary.find(record);
  return it == dictionary.end() ? Value{} : it->second;
}

int32_t Hash(std::string_view id) { return Varkendel::GenericUtils::GenerateHashId(id); }
}  // namespace

CharacterDataCache* CharacterDataCache::MakeCache(const ICharacterData& characterData) {
  if (!isRecaching_) return this;
  // Cleared before the work starts, so a nested call during the build returns at once instead of
  // recursing, and a mark placed meanwhile survives for the next call.
  isRecaching_ = false;
  CharacterStatsExtension::GetAllStats(&characterData, stats_, attributes_, resistances_, armors_, increaseDamages_,
                                       skills_, equipmentSets_, maxHp_, maxMp_, maxStamina_, maxFood_, maxWater_,
                                       atkSpeed_, moveSpeed_, false);
  // This is the class's base part alone, read through the virtual Stats(), so adjusted classes
  // count as adjusted.
  if (const BaseCharacter* database = CharacterStatsExtension::GetDatabase(&characterData))
    baseMoveSpeed_ = database->Stats().baseStats.moveSpeed;

  const GameInstance* instance = GameInstance::Instance();
  // Must follow GetAllStats, because the rule is handed the stats just computed.
  if (const BaseGameplayRule* rule = instance ? instance->GameplayRule() : nullptr) {
    totalItemWeight_ = rule->GetTotalWeight(characterData, stats_);
    totalItemSlot_ = rule->GetTotalSlot(characterData, stats_);
    limitItemWeight_ = rule->GetLimitWeight(characterData, stats_);
    limitItemSlot_ = rule->GetLimitSlot(characterData, stats_);
  }

  // The loop can only switch flags on, so without this reset a flag from an ended buff would stay
  // set.
  disallowMove_ = disallowAttack_ = disallowUseSkill_ = disallowUseItem_ = isHide_ = muteFootstepSound_ = false;
  for (const CharacterBuffPtr& record : characterData.Buffs()) {
    if (!record) continue;
    const Buff& buff = record->GetBuff();
    disallowMove_ = disallowMove_ || buff.disallowMove;
    disallowAttack_ = disallowAttack_ || buff.disallowAttack;
    disallowUseSkill_ = disallowUseSkill_ || buff.disallowUseSkill;
    disallowUseItem_ = disallowUseItem_ || buff.disallowUseItem;
    isHide_ = isHide_ || buff.isHide;
    muteFootstepSound_ = muteFootstepSound_ || buff.muteFootstepSound;
    // Once all six are set, no later buff can change the outcome.
    if (disallowMove_ && disallowAttack_ && disallowUseSkill_ && disallowUseItem_ && isHide_ && muteFootstepSound_)
      break;
  }
  return this;
}

float CharacterDataCache::GetAttribute(std::string_view id) const { return GetAttribute(Hash(id)); }
float CharacterDataCache::GetAttribute(int32_t dataId) const {
  return Lookup(GameInstance::Attributes(), attributes_, dataId);
}
int16_t CharacterDataCache::GetSkill(std::string_view id) const { return GetSkill(Hash(id)); }
int16_t CharacterDataCache::GetSkill(int32_t dataId) const { return Lookup(GameInstance::Skills(), skills_, dataId); }
float CharacterDataCache::GetResistance(std::string_view id) const { return GetResistance(Hash(id)); }
float CharacterDataCache::GetResistance(int32_t dataId) const {
  return Lookup(GameInstance::DamageElements(), resistances_, dataId);
}
float CharacterDataCache::GetArmor(std::string_view id) const { return GetArmor(Hash(id)); }
// Armors, resistances and increased damages share the damage element registry, so one data id
// serves all three.
float CharacterDataCache::GetArmor(int32_t dataId) const {
  return Lookup(GameInstance::DamageElements(), armors_, dataId);
}
MinMaxFloat CharacterDataCache::GetIncreaseDamage(std::string_view id) const { return GetIncreaseDamage(Hash(id)); }
MinMaxFloat CharacterDataCache::GetIncreaseDamage(int32_t dataId) const {
  return Lookup(GameInstance::DamageElements(), increaseDamages_, dataId);
}
int32_t CharacterDataCache::GetEquipmentSet(std::string_view id) const { return GetEquipmentSet(Hash(id)); }
int32_t CharacterDataCache::GetEquipmentSet(int32_t dataId) const {
  return Lookup(GameInstance::EquipmentSets(), equipmentSets_, dataId);
}
