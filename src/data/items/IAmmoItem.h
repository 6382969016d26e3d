/*
 * Lets callers read an item's ammo type and damage increases without knowing its class.
 */
#pragma once

#include <vector>

#include "data/items/IItem.h"
#include "data/stats/ElementAmounts.h"

class AmmoType;

class IAmmoItem : public virtual IItem {
 public:
  virtual AmmoType* GetAmmoType() const = 0;
  virtual const std::vector<DamageIncremental>& GetIncreaseDamages() const = 0;
};
