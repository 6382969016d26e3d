/*
 * Registers what a piece of equipment refers to, after the base item's own relations, and works
 * out its attribute requirements on demand.
 */
#include "definitions/items/BaseEquipmentItem.h"

#include "definitions/core/GameInstance.h"
#include "definitions/items/ItemRegistration.h"
#include "definitions/stats/GameDataHelpers.h"

void BaseEquipmentItem::PrepareRelatesData() {
  BaseItem::PrepareRelatesData();
  using Varkendel::GameInstance;
  GameInstance::AddDamageElements(DamageElementsOf(increaseDamages));
  GameInstance::AddSkills(SkillsOf(increaseSkillLevels));
  GameInstance::AddEquipmentSets(std::vector<EquipmentSet*>{equipmentSet});
  GameInstance::AddPoolingWeaponLaunchEffects(equipmentModels);
}

const AttributeDictionary& BaseEquipmentItem::GetRequireAttributeAmounts() const {
  // The optional tells "not computed yet" from an empty result, so an item without requirements is
  // also computed only once. Later changes to the requirement do not reach the cached amounts.
  if (!cacheRequireAttributeAmounts_) {
    AttributeDictionary amounts;
    GameDataHelpers::CombineAttributes(requirement.attributeAmounts, amounts, 1.0f);
    cacheRequireAttributeAmounts_ = std::move(amounts);
  }
  return *cacheRequireAttributeAmounts_;
}
