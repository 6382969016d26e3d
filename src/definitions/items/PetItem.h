#pragma once

#include "definitions/items/BaseEntityItem.h"
#include "definitions/items/IPetItem.h"

// Used from the inventory, it summons its pet in place of the user's current pets.
class PetItem : public BaseEntityItem<IPetItem, Varkendel::BaseCharacterEntity, &IPetItem::GetPetEntity> {
 public:
  Varkendel::BaseCharacterEntity* petEntity = nullptr;

  ItemType GetItemType() const override { return ItemType::Pet; }
  std::string TypeTitle() const override;
  Varkendel::BaseCharacterEntity* GetPetEntity() const override { return petEntity; }
  void UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
               const CharacterItem& characterItem) override;

  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
    v("petEntity", petEntity);
  }
};
