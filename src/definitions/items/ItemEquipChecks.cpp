/*
 * Two questions are answered here: whether a character may equip an item, and whether a weapon has
 * the ammo it needs to attack. CanEquip tests attributes, then character class, then level, and
 * reports the first failure; CanAttack gives only yes or no.
 */
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/items/WeaponType.h"
#include "definitions/stats/PlayerCharacter.h"

bool ItemExtension::CanEquip(const IItem* item, const ICharacterData* character, int16_t /*level*/,
                             GameMessage::Type& code) {
  code = GameMessage::Type::None;
  const auto* equipment = As<IEquipmentItem>(item);
  // False with the code still None means the item is not equipment or there is no character, so
  // callers must test the return value and not the code.
  if (!IsEquipment(item) || !equipment || !character) return false;

  const AttributeDictionary attributes = CharacterStatsExtension::GetAttributes(character, true, false, nullptr);
  for (const auto& [attribute, required] : equipment->GetRequireAttributeAmounts()) {
    auto it = attributes.find(attribute);
    // A missing attribute fails even when the required amount is 0. An exact match passes: 10
    // required against 10 held.
    if (it == attributes.end() || required > it->second) {
      code = GameMessage::Type::NotEnoughAttributeAmounts;
      return false;
    }
  }
  const EquipmentRequirement& requirement = equipment->GetRequirement();
  // Without a required character every class passes; otherwise both pointers must name the same
  // object.
  if (requirement.character &&
      static_cast<const BaseCharacter*>(requirement.character) != CharacterStatsExtension::GetDatabase(character)) {
    code = GameMessage::Type::NotMatchCharacterClass;
    return false;
  }
  if (character->Level() < requirement.level) {
    code = GameMessage::Type::NotEnoughLevel;
    return false;
  }
  return true;
}

bool ItemExtension::CanAttack(const IItem* item, const ICharacterData* character) {
  const auto* weapon = As<IWeaponItem>(item);
  if (!IsWeapon(item) || !weapon || !character) return false;
  const WeaponType* type = weapon->GetWeaponType();
  const AmmoType* ammoType = type ? type->requireAmmoType : nullptr;
  // A weapon without a type, or whose type needs no ammo, can attack. Index 0 is a valid find,
  // hence >= 0.
  return !ammoType || CharacterInventoryExtension::IndexOfAmmoItem(*character, ammoType) >= 0;
}
