/*
 * Joins the common item record to the ammo interface, so code holding only an IAmmoItem can read
 * the ammo type and damage bonuses.
 */
#pragma once

#include <vector>

#include "definitions/items/BaseItem.h"
#include "definitions/items/IAmmoItem.h"

class AmmoType;

// Ammunition that feeds the weapons whose type names its ammo type.
class AmmoItem : public BaseItem, public virtual IAmmoItem {
 public:
  // Null until set, so callers of GetAmmoType() must allow for that.
  AmmoType* ammoType = nullptr;
  std::vector<DamageIncremental> increaseDamages;

  ItemType GetItemType() const override { return ItemType::Ammo; }
  std::string TypeTitle() const override;

  AmmoType* GetAmmoType() const override { return ammoType; }
  // Returns the stored list itself, so the reference lasts only as long as the item.
  const std::vector<DamageIncremental>& GetIncreaseDamages() const override { return increaseDamages; }

  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
    v("ammoType", ammoType);
    v("increaseDamages", increaseDamages);
  }
};
