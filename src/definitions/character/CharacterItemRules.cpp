/*
 * Computes the item numbers that need more than the record itself: the gameplay rule for wear and
 * the character's attributes for weapon effectiveness. GetDamageAmount joins both with the
 * weapon's base damage and the record's level, and hands them to MakeDamage.
 */
#include "definitions/character/CharacterItemRules.h"

#include "definitions/character/CharacterItem.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/stats/CharacterAttributeRules.h"
#include "definitions/stats/GameDataHelpers.h"

// Also 1 when the instance has no gameplay rule, so bonuses then apply unscaled.
float CharacterItemRules::GetEquipmentStatsRate(const CharacterItem& item) {
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  const BaseGameplayRule* rule = instance ? instance->GameplayRule() : nullptr;
  return rule ? rule->GetEquipmentStatsRate(item) : 1.0f;
}

// A weapon without a type adds no effectiveness. Otherwise the type's cached attribute table is
// weighed against the character.
float CharacterItemRules::GetEffectivenessDamage(const IWeaponItem& weapon, const ICharacterData& character) {
  const WeaponType* type = weapon.GetWeaponType();
  if (!type) return 0;
  return CharacterAttributeRules::GetEffectivenessDamage(&type->CacheEffectivenessAttributes(), &character);
}

std::pair<DamageElement*, MinMaxFloat> CharacterItemRules::GetDamageAmount(const CharacterItem& item,
                                                                           const ICharacterData& character) {
  // Null for an unresolved record as well as for a non-weapon, so both take the zero-range return.
  const IWeaponItem* weapon = item.GetWeaponItem();
  if (!weapon) return {nullptr, MinMaxFloat{}};
  return GameDataHelpers::MakeDamage(weapon->GetDamageAmount(), item.level, GetEquipmentStatsRate(item),
                                     GetEffectivenessDamage(*weapon, character));
}
