#pragma once

#include <cstdint>

#include "definitions/items/BaseItem.h"
#include "definitions/items/ISkillItem.h"

class BaseSkill;

// Used through the player entity's use-skill-item request, which consumes a unit and runs the
// skill at its level; using it from the inventory does nothing. Aiming is the skill's.
class SkillItem : public BaseItem, public virtual ISkillItem {
 public:
  BaseSkill* usingSkill = nullptr;
  int16_t usingSkillLevel = 0;

  ItemType GetItemType() const override { return ItemType::Skill; }
  std::string TypeTitle() const override;
  void PrepareRelatesData() override;

  BaseSkill* GetUsingSkill() const override { return usingSkill; }
  int16_t GetUsingSkillLevel() const override { return usingSkillLevel; }

  void UseItem(Varkendel::BaseCharacterEntity& characterEntity, int16_t itemIndex,
               const CharacterItem& characterItem) override;
  // Those of the skill, at this item's skill level.
  bool HasCustomAimControls() const override;
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2 aimAxes, const AimControlData& data) override;
  void FinishAimControls(bool isCancel) override;

  template <class V>
  void Fields(V& v) {
    BaseItem::Fields(v);
    v("usingSkill", usingSkill);
    v("usingSkillLevel", usingSkillLevel);
  }
};
