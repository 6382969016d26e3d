/*
 * Extends a plain item, not a usable one, with an equipment bonus.
 */
#pragma once

#include "definitions/items/EquipmentBonus.h"
#include "definitions/items/IItem.h"

class ISocketEnhancerItem : public virtual IItem {
 public:
  virtual const EquipmentBonus& GetSocketEnhanceEffect() const = 0;
};
