#pragma once

#include <string>

#include "definitions/items/BaseDefendEquipmentItem.h"
#include "definitions/items/IArmorItem.h"

class ArmorType;

// An armor piece; its type must be set (there is no fallback type).
class ArmorItem : public BaseDefendEquipmentItem, public virtual IArmorItem {
 public:
  ArmorType* armorType = nullptr;
  std::string equipPosition;

  ItemType GetItemType() const override { return ItemType::Armor; }
  // The armor type's display name; empty without a type.
  std::string TypeTitle() const override;
  bool Validate() override;
  void PrepareRelatesData() override;

  ArmorType* GetArmorType() const override { return armorType; }
  std::string GetEquipPosition() const override { return equipPosition; }

  template <class V>
  void Fields(V& v) {
    BaseDefendEquipmentItem::Fields(v);
    v("armorType", armorType);
    v("equipPosition", equipPosition);
  }
};
