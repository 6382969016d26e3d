/*
 * Ties an item record to a vehicle entity: Fields exposes the pointer to visitors, and UseItem and
 * GetMountEntity work from it.
 */
#pragma once

#include "data/items/BaseItem.h"
#include "data/items/IMountItem.h"

// Used from the inventory, it seats the user on its vehicle without being consumed.
class MountItem : public BaseItem, public virtual IMountItem {
 public:
  // Null until it is set, and GetMountEntity returns it unchecked.
  Varkendel::VehicleEntity* mountEntity = nullptr;

  ItemType GetItemType() const override { return ItemType::Mount; }
  std::string TypeTitle() const override;
  void PrepareRelatesData() override;

  Varkendel::VehicleEntity* GetMountEntity() const override { return mountEntity; }

  void UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
               const CharacterItem& characterItem) override;
  // Matches the two methods below: no aim position is ever given, so there is nothing to finish.
  bool HasCustomAimControls() const override { return false; }
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2, const AimControlData&) override {
    return std::nullopt;
  }
  void FinishAimControls(bool) override {}

  template <class V>
  void Fields(V& v) {
    // Without this call the base item's fields would be skipped.
    BaseItem::Fields(v);
    v("mountEntity", mountEntity);
  }
};
