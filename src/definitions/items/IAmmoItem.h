/*
 * Extends the item interface with an ammo type and the damage increases the ammo carries.
 */
#pragma once

#include <vector>

#include "definitions/items/IItem.h"
#include "definitions/stats/ElementAmounts.h"

class AmmoType;

class IAmmoItem : public virtual IItem {
 public:
  virtual AmmoType* GetAmmoType() const = 0;
  virtual const std::vector<DamageIncremental>& GetIncreaseDamages() const = 0;
};
