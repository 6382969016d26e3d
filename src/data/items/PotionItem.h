/*
 * Ties an item record to a buff, which visitors reach through Fields and other code through the
 * potion interface.
 */
#pragma once

#include "data/items/BaseItem.h"
#include "data/items/IPotionItem.h"

// Used from the inventory, it applies its buff to the user at the stack's level.
class PotionItem : public BaseItem, public virtual IPotionItem {
 public:
  // Held by value, so the reference from GetBuff is valid only as long as this item lives.
  Buff buff;

  ItemType GetItemType() const override { return ItemType::Potion; }
  std::string TypeTitle() const override;

  const Buff& GetBuff() const override { return buff; }

  void UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
               const CharacterItem& characterItem) override;
  // Potions take no aim, so the aim methods below are empty.
  bool HasCustomAimControls() const override { return false; }
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2, const AimControlData&) override {
    return std::nullopt;
  }
  void FinishAimControls(bool) override {}

  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
    v("buff", buff);
  }
};
