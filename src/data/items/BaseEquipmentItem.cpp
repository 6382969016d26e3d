/*
 * Hands the data an equipment item refers to over to the game instance, and combines the item's
 * attribute requirements on first request.
 */
#include "data/items/BaseEquipmentItem.h"

#include "data/core/GameInstance.h"
#include "data/items/ItemRegistration.h"
#include "data/stats/GameDataHelpers.h"

void BaseEquipmentItem::PrepareRelatesData() {
  BaseItem::PrepareRelatesData();
  using Varkendel::GameInstance;
  GameInstance::AddDamageElements(DamageElementsOf(increaseDamages));
  GameInstance::AddSkills(SkillsOf(increaseSkillLevels));
  // The list has one entry even when equipmentSet is null.
  GameInstance::AddEquipmentSets(std::vector<EquipmentSet*>{equipmentSet});
  GameInstance::AddPoolingWeaponLaunchEffects(equipmentModels);
}

const AttributeDictionary& BaseEquipmentItem::GetRequireAttributeAmounts() const {
  // Later edits to requirement.attributeAmounts do not show while the cache is filled.
  if (!cacheRequireAttributeAmounts_) {
    AttributeDictionary amounts;
    GameDataHelpers::CombineAttributes(requirement.attributeAmounts, amounts, 1.0f);
    cacheRequireAttributeAmounts_ = std::move(amounts);
  }
  return *cacheRequireAttributeAmounts_;
}
