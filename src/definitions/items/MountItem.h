/*
 * Defines the mount item, whose single vehicle pointer answers both the base template's entity
 * getter and UseItem.
 */
#pragma once

#include "definitions/items/BaseEntityItem.h"
#include "definitions/items/IMountItem.h"

// Used from the inventory, it seats the user on its vehicle without being consumed.
class MountItem : public BaseEntityItem<IMountItem, Varkendel::VehicleEntity, &IMountItem::GetMountEntity> {
 public:
  // Null until assigned; this class never deletes the vehicle it points to.
  Varkendel::VehicleEntity* mountEntity = nullptr;

  ItemType GetItemType() const override { return ItemType::Mount; }
  std::string TypeTitle() const override;
  Varkendel::VehicleEntity* GetMountEntity() const override { return mountEntity; }
  void UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
               const CharacterItem& characterItem) override;

  template <class V>
  void Fields(V& v) {
    // The base fields are visited first, so mountEntity always follows them in the visiting order.
    BaseItem::Fields(v);
    v("mountEntity", mountEntity);
  }
};
