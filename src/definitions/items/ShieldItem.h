/*
 * Defines the shield item: it adds no data of its own, so its Fields visits just what the
 * defending-equipment base visits.
 */
#pragma once

#include "definitions/items/BaseDefendEquipmentItem.h"
#include "definitions/items/IShieldItem.h"

class ShieldItem : public BaseDefendEquipmentItem, public virtual IShieldItem {
 public:
  ItemType GetItemType() const override { return ItemType::Shield; }
  std::string TypeTitle() const override;

  template <class V>
  void Fields(V& v) {
    BaseDefendEquipmentItem::Fields(v);
  }
};
