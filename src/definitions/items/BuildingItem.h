#pragma once

#include "definitions/items/BaseItem.h"
#include "definitions/items/IBuildingItem.h"

// Placed through the player controller's build aiming; using it from the inventory does nothing.
class BuildingItem : public BaseItem, public virtual IBuildingItem {
 public:
  Varkendel::BuildingEntity* buildingEntity = nullptr;

  ItemType GetItemType() const override { return ItemType::Building; }
  std::string TypeTitle() const override;
  void PrepareRelatesData() override;

  Varkendel::BuildingEntity* GetBuildingEntity() const override { return buildingEntity; }

  void UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
               const CharacterItem& characterItem) override;
  bool HasCustomAimControls() const override { return true; }
  // The player controller's placement aim for the building; none until the controller layer exists.
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2 aimAxes, const AimControlData& data) override;
  void FinishAimControls(bool isCancel) override;

  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
    v("buildingEntity", buildingEntity);
  }
};
