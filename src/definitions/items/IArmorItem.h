#pragma once

#include <string>

#include "definitions/items/IDefendEquipmentItem.h"

class ArmorType;

class IArmorItem : public virtual IDefendEquipmentItem {
 public:
  virtual ArmorType* GetArmorType() const = 0;
  // The equip position text the piece is worn at.
  virtual std::string GetEquipPosition() const = 0;
};
