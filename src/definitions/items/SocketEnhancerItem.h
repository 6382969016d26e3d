#pragma once

#include "definitions/items/BaseItem.h"
#include "definitions/items/EquipmentBonus.h"
#include "definitions/items/ISocketEnhancerItem.h"

// Put into an equipment socket, it grants its bonus while the equipment is worn.
class SocketEnhancerItem : public BaseItem, public virtual ISocketEnhancerItem {
 public:
  EquipmentBonus socketEnhanceEffect;

  ItemType GetItemType() const override { return ItemType::SocketEnhancer; }
  std::string TypeTitle() const override;

  const EquipmentBonus& GetSocketEnhanceEffect() const override { return socketEnhanceEffect; }

  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
    v("socketEnhanceEffect", socketEnhanceEffect);
  }
};
