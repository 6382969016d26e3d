/*
 * Adds an armor amount to the equipment record, exposes it through the defence interface by
 * reference, and visits it after the inherited equipment fields.
 */
#pragma once

#include "definitions/items/BaseEquipmentItem.h"
#include "definitions/items/IDefendEquipmentItem.h"

// Base of armor pieces and shields.
class BaseDefendEquipmentItem : public BaseEquipmentItem, public virtual IDefendEquipmentItem {
 public:
  ArmorIncremental armorAmount;

  const ArmorIncremental& GetArmorAmount() const override { return armorAmount; }

  template <class V>
  void Fields(V& v) {
    BaseEquipmentItem::Fields(v);
    v("armorAmount", armorAmount);
  }
};
