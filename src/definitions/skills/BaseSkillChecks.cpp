// The checks every skill shares before it is used or raised, and its attack damage.
#include <algorithm>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/character/rules/PlayerCharacterProgression.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/skills/ISkillUser.h"
#include "definitions/stats/BaseCharacter.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/GameDataHelpers.h"

using Type = GameMessage::Type;

namespace {

// Character progression raises skills through this check; installed with the skill code so
// every program that has skills uses it.
const bool levelUpCheckInstalled = [] {
  // Registration is a side effect of initializing this constant, which is why a lambda is called
  // on the spot; the returned true only gives the constant a value. The hook forwards to
  // CanLevelUp on the skill it is handed, so progression needs no direct call into that method.
  PlayerCharacterProgression::SetSkillLevelUpCheck(
      [](const BaseSkill& skill, const IPlayerCharacterData& character, int16_t level, Type& gameMessageType,
         bool checkSkillPoint) { return skill.CanLevelUp(&character, level, gameMessageType, checkSkillPoint); });
  return true;
}();

// Matches by pointer identity, so two WeaponType objects with equal contents do not match. A null
// weapon, or one without a type, never matches, even if the list itself holds a null entry.
bool HoldsWeaponType(const std::vector<WeaponType*>& available, const IWeaponItem* weapon) {
  if (!weapon || !weapon->GetWeaponType()) return false;
  return std::find(available.begin(), available.end(), weapon->GetWeaponType()) != available.end();
}

// Right hand, then left hand; bare hands count as the game's default weapon.
bool CurrentWeaponAllowed(const std::vector<WeaponType*>& available, const ICharacterData& character) {
  const EquipWeapons* hands = CharacterStatsExtension::GetActiveWeaponSet(character);
  IWeaponItem* right = CharacterRelatesDataExtension::GetRightHandWeaponItem(hands);
  IWeaponItem* left = CharacterRelatesDataExtension::GetLeftHandWeaponItem(hands);
  // One matching hand is enough, whatever the other hand holds.
  if (HoldsWeaponType(available, right) || HoldsWeaponType(available, left)) return true;
  // The default weapon is considered only when both hands gave no weapon. With a sword in the left
  // hand and an empty right hand, a list naming only the default weapon's type is refused.
  if (right || left) return false;
  Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  return instance && HoldsWeaponType(available, instance->DefaultWeaponItem());
}

// Lets a check store its reason and fail in a single return statement.
bool Refuse(Type& gameMessageType, Type code) {
  gameMessageType = code;
  return false;
}

}  // namespace

// An entry with level 0 counts as not available, the same as no entry. The map is keyed by
// non-const pointers, so the const_cast only serves the lookup.
bool BaseSkill::IsAvailable(const ICharacterData& character) const {
  const CharacterDataCache* caches = CharacterDataCacheManager::GetCaches(&character);
  if (!caches) return false;
  auto it = caches->Skills().find(const_cast<BaseSkill*>(this));
  return it != caches->Skills().end() && it->second > 0;
}

// Runs the checks in a fixed order, and the first failure decides the message. It spends no MP and
// starts no cooldown itself. A false result can leave the message at None, as for an entity
// without a skill user or a passive skill of a player.
bool BaseSkill::CanUse(Varkendel::BaseCharacterEntity* entity, int16_t level, bool isLeftHand, Type& gameMessageType,
                       bool isItem) const {
  gameMessageType = Type::None;
  ISkillUser* user = SkillUserOf(entity);
  if (!user) return false;
  // Stops zero and negative levels before they reach the lookups by level for MP cost and cast
  // distance.
  if (level <= 0) return Refuse(gameMessageType, Type::SkillLevelIsZero);
  ICharacterData& character = user->Character();

  // The learned, skill type and weapon rules apply to player characters only; for other users
  // control goes straight on to the MP check.
  if (IPlayerCharacterData* player = user->PlayerCharacter()) {
    // Using the skill through an item waives only the need to have learned it; the later checks
    // still apply.
    if (!isItem && !IsAvailable(character)) return Refuse(gameMessageType, Type::SkillIsNotLearned);
    switch (GetSkillType()) {
      case SkillType::CraftItem: {
        ItemCraft craft = GetItemCraft();
        // CanCraft receives the message by reference, so its failure returns directly and keeps
        // whatever reason it stored.
        if (!craft.CanCraft(*player, gameMessageType)) return false;
        break;
      }
      case SkillType::Passive: return false;
      case SkillType::Active:
        // An empty weapon list means the skill has no weapon restriction.
        if (!availableWeapons.empty() && !CurrentWeaponAllowed(availableWeapons, character))
          return Refuse(gameMessageType, Type::CannotUseSkillByCurrentWeapon);
        break;
    }
  }

  // Having exactly the cost is enough: 10 MP pays for a cost of 10, while 9 is refused.
  if (character.CurrentMp() < GetConsumeMp(level)) return Refuse(gameMessageType, Type::NotEnoughMp);

  // A negative index means there is no usage record for this skill, which counts as not cooling
  // down.
  const int32_t usage = CharacterDataExtension::IndexOfSkillUsage(character, DataId(), SkillUsageType::Skill);
  if (usage >= 0) {
    const CharacterSkillUsagePtr& record = character.SkillUsages().At(static_cast<size_t>(usage));
    if (record && record->coolDownRemainsDuration > 0) return Refuse(gameMessageType, Type::SkillIsCoolingDown);
  }

  if (RequiredTarget()) {
    ISkillUser* target = user->TargetCharacter();
    if (!target) return Refuse(gameMessageType, Type::NoSkillTarget);
    // The limit is inclusive: a target exactly at cast distance is still in reach.
    if (user->DistanceTo(*target) > GetCastDistance(entity, level, isLeftHand))
      return Refuse(gameMessageType, Type::CharacterIsTooFar);
  }

  const int16_t ammo = GetUseAmmoAmount();
  if (IsAttack() && ammo > 0) {
    // The lookup works on its own variable, so isLeftHand keeps the hand that was asked for.
    bool hand = isLeftHand;
    CharacterItemPtr weapon = CharacterDataExtension::GetAvailableWeapon(character, hand);
    if (!weapon || !user->ValidateAmmo(*weapon, ammo)) return Refuse(gameMessageType, Type::NoAmmo);
  }
  return true;
}

// Here level is the level held before the raise. Requirements are tested in order: attributes,
// other skills, character level, maximum level, then skill points. A null character or a skill
// outside the character's database entry fails with the message left at None.
bool BaseSkill::CanLevelUp(const IPlayerCharacterData* character, int16_t level, Type& gameMessageType,
                           bool checkSkillPoint) const {
  gameMessageType = Type::None;
  if (!character) return false;
  BaseCharacter* database = CharacterStatsExtension::GetDatabase(character);
  if (!database || !database->CacheSkillLevels().contains(const_cast<BaseSkill*>(this))) return false;

  const AttributeDictionary attributes = CharacterStatsExtension::GetAttributes(character, false, false, nullptr);
  for (const auto& [attribute, amount] : CacheRequireAttributeAmounts()) {
    auto it = attributes.find(attribute);
    // A missing attribute fails even when the required amount is 0, because absence is tested
    // before the amount.
    if (it == attributes.end() || it->second < amount) return Refuse(gameMessageType, Type::NotEnoughAttributeAmounts);
  }

  // Built from the character's own skill records, not from the cache IsAvailable reads. If two
  // records name the same skill, the later one wins.
  SkillDictionary learned;
  for (const CharacterSkillPtr& record : character->Skills()) {
    if (!record) continue;
    if (BaseSkill* skill = record->GetSkill()) learned[skill] = record->level;
  }
  for (const auto& [skill, required] : CacheRequireSkillLevels()) {
    auto it = learned.find(skill);
    if (it == learned.end() || it->second < required) return Refuse(gameMessageType, Type::NotEnoughSkillLevels);
  }

  if (character->Level() < GetRequireCharacterLevel(level)) return Refuse(gameMessageType, Type::NotEnoughLevel);
  // A maxLevel below 1 means no cap. With maxLevel 5, level 4 may still be raised and level 5 is
  // refused.
  if (maxLevel >= 1 && level >= maxLevel) return Refuse(gameMessageType, Type::SkillReachedMaxLevel);
  if (checkSkillPoint && character->SkillPoint() <= 0) return Refuse(gameMessageType, Type::NotEnoughSkillPoint);
  return true;
}

// Adds up to four sources in one dictionary: base damage, a share of the weapon's damage,
// additional amounts and the increases from the caches. A skill that is no attack yields an empty
// dictionary, and a null user drops the weapon and cache parts.
DamageDictionary BaseSkill::GetAttackDamages(const ICharacterData* skillUser, int16_t skillLevel,
                                             bool isLeftHand) const {
  DamageDictionary damages;
  if (!IsAttack()) return damages;
  GameDataHelpers::CombineDamages(damages, GetBaseAttackDamageAmount(skillUser, skillLevel, isLeftHand));

  const DamageInflictionDictionary inflictions = GetAttackWeaponDamageInflictions(skillUser, skillLevel);
  if (!inflictions.empty() && skillUser) {
    bool hand = isLeftHand;
    // Choosing the weapon may only append the empty weapon sets up to the active index.
    const MinMaxFloat weaponDamage =
        CharacterDataExtension::GetWeaponDamage(const_cast<ICharacterData&>(*skillUser), hand).second;
    // The element comes from the infliction, not from the weapon. Weapon damage of 10 to 20 at
    // rate 0.5 adds 5 to 10 of that element; entries without an element are skipped, not mapped to
    // the default one.
    for (const auto& [element, rate] : inflictions) {
      if (!element) continue;
      GameDataHelpers::CombineDamages(damages, std::pair<DamageElement*, MinMaxFloat>{element, weaponDamage * rate});
    }
  }

  GameDataHelpers::CombineDamages(damages, GetAttackAdditionalDamageAmounts(skillUser, skillLevel));
  if (skillUser && IsIncreaseAttackDamageAmountsWithBuffs(skillUser, skillLevel)) {
    if (const CharacterDataCache* caches = CharacterDataCacheManager::GetCaches(skillUser))
      GameDataHelpers::CombineDamages(damages, caches->IncreaseDamages());
  }
  return damages;
}
