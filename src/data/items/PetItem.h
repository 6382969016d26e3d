/*
 * Ties an item record to the character entity it summons. Fields exposes the pointer to visitors
 * and GetPetEntity returns it, while UseItem works from the item's data id instead.
 */
#pragma once

#include "data/items/BaseItem.h"
#include "data/items/IPetItem.h"

// Used from the inventory, it summons its pet in place of the user's current pets.
class PetItem : public BaseItem, public virtual IPetItem {
 public:
  // Null until it is set, so callers of GetPetEntity must allow for null.
  Varkendel::BaseCharacterEntity* petEntity = nullptr;

  ItemType GetItemType() const override { return ItemType::Pet; }
  std::string TypeTitle() const override;
  void PrepareRelatesData() override;

  Varkendel::BaseCharacterEntity* GetPetEntity() const override { return petEntity; }

  void UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
               const CharacterItem& characterItem) override;
  // Pets need no aiming, which is why the two aim methods below do nothing.
  bool HasCustomAimControls() const override { return false; }
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2, const AimControlData&) override {
    return std::nullopt;
  }
  void FinishAimControls(bool) override {}

  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
    v("petEntity", petEntity);
  }
};
