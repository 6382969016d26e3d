#pragma once

#include "data/items/BaseItem.h"

// Item kind tests: how other code decides an item's kind.
struct ItemExtension {
  static bool IsWeapon(const BaseItem* item) { return item && item->GetItemType() == ItemType::Weapon; }
  static bool IsArmor(const BaseItem* item) { return item && item->GetItemType() == ItemType::Armor; }
  static bool IsShield(const BaseItem* item) { return item && item->GetItemType() == ItemType::Shield; }
};
