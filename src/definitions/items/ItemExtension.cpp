/*
 * Bonuses and basic values are read off items here, mostly for a given level. Each public call
 * tests the pointer and the item's kind first and answers with an empty or default result when
 * either fails. The kind test is needed because the all-in-one item implements every item
 * interface, so a pointer of the right type proves nothing. Lists are combined by GameDataHelpers
 * into a new dictionary that the caller owns.
 */
#include "definitions/items/ItemExtension.h"

#include "definitions/items/IAmmoItem.h"
#include "definitions/items/IDefendEquipmentItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/stats/GameDataHelpers.h"

namespace {

// The null test comes first so that IsEquipment is not reached with an empty pointer.
bool IsEquipmentItem(const IEquipmentItem* item) { return item && ItemExtension::IsEquipment(item); }

}  // namespace

CharacterStats ItemExtension::GetIncreaseStats(const IEquipmentItem* equipmentItem, int16_t level) {
  if (!IsEquipmentItem(equipmentItem)) return CharacterStats{};
  return equipmentItem->GetIncreaseStats().GetCharacterStats(level);
}

// The rate is returned on its own; applying it to GetIncreaseStats is left to the caller.
CharacterStats ItemExtension::GetIncreaseStatsRate(const IEquipmentItem* equipmentItem, int16_t level) {
  if (!IsEquipmentItem(equipmentItem)) return CharacterStats{};
  return equipmentItem->GetIncreaseStatsRate().GetCharacterStats(level);
}

// The dictionary is empty for null or other kinds of item, so callers can loop over it without a
// check.
AttributeDictionary ItemExtension::GetIncreaseAttributes(const IEquipmentItem* equipmentItem, int16_t level) {
  AttributeDictionary result;
  if (IsEquipmentItem(equipmentItem))
    GameDataHelpers::CombineAttributes(equipmentItem->GetIncreaseAttributes(), result, level, 1);
  return result;
}

AttributeDictionary ItemExtension::GetIncreaseAttributesRate(const IEquipmentItem* equipmentItem, int16_t level) {
  AttributeDictionary result;
  if (IsEquipmentItem(equipmentItem))
    GameDataHelpers::CombineAttributes(equipmentItem->GetIncreaseAttributesRate(), result, level, 1);
  return result;
}

ResistanceDictionary ItemExtension::GetIncreaseResistances(const IEquipmentItem* equipmentItem, int16_t level) {
  ResistanceDictionary result;
  if (IsEquipmentItem(equipmentItem))
    GameDataHelpers::CombineResistances(equipmentItem->GetIncreaseResistances(), result, level, 1);
  return result;
}

// Covers the bonus list only; the item's own armor comes from GetArmorAmount.
ArmorDictionary ItemExtension::GetIncreaseArmors(const IEquipmentItem* equipmentItem, int16_t level) {
  ArmorDictionary result;
  if (IsEquipmentItem(equipmentItem))
    GameDataHelpers::CombineArmors(equipmentItem->GetIncreaseArmors(), result, level, 1);
  return result;
}

DamageDictionary ItemExtension::GetIncreaseDamages(const IEquipmentItem* equipmentItem, int16_t level) {
  DamageDictionary result;
  if (IsEquipmentItem(equipmentItem))
    GameDataHelpers::CombineDamages(equipmentItem->GetIncreaseDamages(), result, level, 1);
  return result;
}

// The pointer's static type picks between this overload and the equipment one. An all-in-one Item
// pointer fits both, so it must first be converted to the interface that is meant.
DamageDictionary ItemExtension::GetIncreaseDamages(const IAmmoItem* ammoItem, int16_t level) {
  DamageDictionary result;
  if (ammoItem && IsAmmo(ammoItem)) GameDataHelpers::CombineDamages(ammoItem->GetIncreaseDamages(), result, level, 1);
  return result;
}

// Takes no level, because each entry carries its own.
SkillDictionary ItemExtension::GetIncreaseSkills(const IEquipmentItem* equipmentItem) {
  SkillDictionary result;
  if (IsEquipmentItem(equipmentItem)) GameDataHelpers::CombineSkills(equipmentItem->GetIncreaseSkillLevels(), result);
  return result;
}

std::pair<DamageElement*, float> ItemExtension::GetArmorAmount(const IDefendEquipmentItem* defendItem, int16_t level,
                                                               float rate) {
  // Other items give a null element with 0 armor, so test the element before using it.
  if (!defendItem || !IsDefendEquipment(defendItem)) return {nullptr, 0.0f};
  return GameDataHelpers::MakeArmor(defendItem->GetArmorAmount(), level, rate);
}

bool ItemExtension::TryGetWeaponItemEquipType(const IWeaponItem* weaponItem, WeaponItemEquipType& equipType) {
  // Set before the checks, so the output is defined even on failure: a shield gives false and
  // OneHand.
  equipType = WeaponItemEquipType::OneHand;
  if (!weaponItem || !IsWeapon(weaponItem)) return false;
  equipType = weaponItem->GetEquipType();
  return true;
}
