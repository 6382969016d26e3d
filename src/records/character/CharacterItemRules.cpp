/*
 * Works out a weapon's damage for one item record and the character using it. GetDamageAmount
 * takes the weapon's base damage and hands it to GameDataHelpers with the item's level and the
 * results of the other two methods.
 */
#include "records/character/CharacterItemRules.h"

#include "data/core/GameInstance.h"
#include "data/items/IWeaponItem.h"
#include "data/items/WeaponType.h"
#include "data/skills/BaseGameplayRule.h"
#include "data/stats/CharacterAttributeRules.h"
#include "data/stats/GameDataHelpers.h"
#include "records/character/CharacterItem.h"
#include "records/character/ICharacterData.h"

// Without a game instance or a gameplay rule the rate is the neutral 1.
float CharacterItemRules::GetEquipmentStatsRate(const CharacterItem& item) {
  const Varkendel::GameInstance* instance = Varkendel::GameInstance::Instance();
  const BaseGameplayRule* rule = instance ? instance->GameplayRule() : nullptr;
  return rule ? rule->GetEquipmentStatsRate(item) : 1.0f;
}

// A weapon without a type adds no damage from the character's attributes.
float CharacterItemRules::GetEffectivenessDamage(const IWeaponItem& weapon, const ICharacterData& character) {
  const WeaponType* type = weapon.GetWeaponType();
  if (!type) return 0;
  return CharacterAttributeRules::GetEffectivenessDamage(&type->CacheEffectivenessAttributes(), &character);
}

std::pair<DamageElement*, MinMaxFloat> CharacterItemRules::GetDamageAmount(const CharacterItem& item,
                                                                           const ICharacterData& character) {
  const IWeaponItem* weapon = item.GetWeaponItem();
  // Callers must expect a null element here: it marks an item that is not a weapon.
  if (!weapon) return {nullptr, MinMaxFloat{}};
  return GameDataHelpers::MakeDamage(weapon->GetDamageAmount(), item.level, GetEquipmentStatsRate(item),
                                     GetEffectivenessDamage(*weapon, character));
}
