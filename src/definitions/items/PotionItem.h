#pragma once

#include "definitions/items/BaseUsableItem.h"
#include "definitions/items/IPotionItem.h"

// Used from the inventory, it applies its buff to the user at the stack's level.
class PotionItem : public BaseUsableItem, public virtual IPotionItem {
 public:
  Buff buff;

  ItemType GetItemType() const override { return ItemType::Potion; }
  std::string TypeTitle() const override;

  const Buff& GetBuff() const override { return buff; }

  void UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
               const CharacterItem& characterItem) override;

  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
    v("buff", buff);
  }
};
