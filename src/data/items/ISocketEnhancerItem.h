/*
 * Lets callers read an item's socket bonuses without knowing its class.
 */
#pragma once

#include "data/items/EquipmentBonus.h"
#include "data/items/IItem.h"

class ISocketEnhancerItem : public virtual IItem {
 public:
  virtual const EquipmentBonus& GetSocketEnhanceEffect() const = 0;
};
