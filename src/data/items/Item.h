#pragma once

#include <memory>

#include "data/items/BaseItem.h"
#include "data/items/IWeaponItem.h"
#include "data/items/WeaponType.h"

// The all-in-one item whose kind is a field (older content, the generated default weapon).
class Item : public BaseItem, public IWeaponItem {
 public:
  ItemType itemType = ItemType::Junk;
  WeaponType* weaponType = nullptr;

  ItemType GetItemType() const override { return itemType; }
  WeaponType* GetWeaponType() const override { return weaponType; }

  // The "<DEFAULT_WEAPON>" weapon of empty hands.
  static std::unique_ptr<Item> GenerateDefaultItem(WeaponType* weaponType);

  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
    v("itemType", itemType);
    v("weaponType", weaponType);
  }
};
