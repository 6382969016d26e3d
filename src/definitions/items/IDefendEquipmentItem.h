#pragma once

#include "definitions/items/IEquipmentItem.h"

// Armor pieces and shields.
class IDefendEquipmentItem : public virtual IEquipmentItem {
 public:
  virtual const ArmorIncremental& GetArmorAmount() const = 0;
};
