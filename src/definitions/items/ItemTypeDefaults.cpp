/*
 * Builds the default armour type, weapon type and weapon item records in code, from constant ids
 * and titles. The caller receives sole ownership of the new record; nothing here registers it.
 */
#include "definitions/core/GameDataConst.h"
#include "definitions/items/ArmorType.h"
#include "definitions/items/Item.h"
#include "definitions/items/WeaponType.h"

std::unique_ptr<ArmorType> ArmorType::GenerateDefaultArmorType() {
  auto type = std::make_unique<ArmorType>();
  type->SetName(GameDataConst::UNKNOW_ARMOR_TYPE_ID);
  type->entityName = GameDataConst::UNKNOW_ARMOR_TYPE_TITLE;
  return type;
}

std::unique_ptr<WeaponType> WeaponType::GenerateDefaultWeaponType() {
  auto type = std::make_unique<WeaponType>();
  type->SetName(GameDataConst::UNKNOW_WEAPON_TYPE_ID);
  type->entityName = GameDataConst::UNKNOW_WEAPON_TYPE_TITLE;
  type->equipType = WeaponItemEquipType::OneHand;
  type->damageInfo = DamageInfo{};  // melee with zero reach
  type->effectivenessAttributes.clear();
  // Without a required ammo type, attacking does not depend on carried ammo.
  type->requireAmmoType = nullptr;
  return type;
}

std::unique_ptr<Item> Item::GenerateDefaultItem(WeaponType* weaponType) {
  auto made = std::make_unique<Item>();
  Item& item = *made;
  item.SetName(GameDataConst::DEFAULT_WEAPON_ID);
  item.entityName = GameDataConst::DEFAULT_WEAPON_TITLE;
  item.itemType = LegacyItemType::Weapon;
  // The caller's pointer is stored as given, null included.
  item.weaponType = weaponType;
  item.damageAmount = DamageIncremental{};
  // Minimum and maximum are both 1, so the base damage does not vary.
  item.damageAmount.amount.baseAmount = MinMaxFloat{1, 1};
  item.harvestDamageAmount = IncrementalMinMaxFloat{};
  item.harvestDamageAmount.baseAmount = MinMaxFloat{1, 1};
  return made;
}
