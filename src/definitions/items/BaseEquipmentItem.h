/*
 * Gathers what all worn or held items share: what they demand of the wearer, how they wear out,
 * how they look and what they improve. Values are filled through Fields() and read through the
 * interface getters, which return the larger ones by const reference instead of copying them.
 * PrepareRelatesData() passes the referenced data on to the game instance, while the attribute
 * requirement is also offered as a dictionary that is built on first use and then kept.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "definitions/items/BaseItem.h"
#include "definitions/items/EquipmentModel.h"
#include "definitions/items/EquipmentRequirement.h"
#include "definitions/items/IEquipmentItem.h"

class EquipmentSet;

// Base of the items a character wears or holds.
class BaseEquipmentItem : public BaseItem, public virtual IEquipmentItem {
 public:
  EquipmentRequirement requirement;
  // Null when the item belongs to no set.
  EquipmentSet* equipmentSet = nullptr;
  float maxDurability = 0;  // of a new and of a fully repaired stack
  bool destroyIfBroken = false;
  // Stored in eight bits, so the largest count it can hold is 255.
  uint8_t maxSocket = 0;
  std::vector<EquipmentModel> equipmentModels;
  CharacterStatsIncremental increaseStats;
  // Rate bonuses are kept apart from the flat ones of the same type, for stats here and for
  // attributes below. The type system will not catch a mix-up between the two, so take care over
  // which getter is called.
  CharacterStatsIncremental increaseStatsRate;
  std::vector<AttributeIncremental> increaseAttributes;
  std::vector<AttributeIncremental> increaseAttributesRate;
  std::vector<ResistanceIncremental> increaseResistances;
  std::vector<ArmorIncremental> increaseArmors;
  std::vector<DamageIncremental> increaseDamages;
  std::vector<SkillLevel> increaseSkillLevels;

  // The damage elements, skills, set and pooled launch effects the equipment refers to.
  void PrepareRelatesData() override;

  const EquipmentRequirement& GetRequirement() const override { return requirement; }
  // Fill the requirement before the first call, because the result is kept from then on. The
  // reference stays valid for the life of the item.
  const AttributeDictionary& GetRequireAttributeAmounts() const override;
  EquipmentSet* GetEquipmentSet() const override { return equipmentSet; }
  float GetMaxDurability() const override { return maxDurability; }
  bool GetDestroyIfBroken() const override { return destroyIfBroken; }
  uint8_t GetMaxSocket() const override { return maxSocket; }
  const std::vector<EquipmentModel>& GetEquipmentModels() const override { return equipmentModels; }
  const CharacterStatsIncremental& GetIncreaseStats() const override { return increaseStats; }
  const CharacterStatsIncremental& GetIncreaseStatsRate() const override { return increaseStatsRate; }
  const std::vector<AttributeIncremental>& GetIncreaseAttributes() const override { return increaseAttributes; }
  const std::vector<AttributeIncremental>& GetIncreaseAttributesRate() const override { return increaseAttributesRate; }
  const std::vector<ResistanceIncremental>& GetIncreaseResistances() const override { return increaseResistances; }
  const std::vector<ArmorIncremental>& GetIncreaseArmors() const override { return increaseArmors; }
  const std::vector<DamageIncremental>& GetIncreaseDamages() const override { return increaseDamages; }
  const std::vector<SkillLevel>& GetIncreaseSkillLevels() const override { return increaseSkillLevels; }

  template <class V>
  void Fields(V& v) {
    // The base fields come first, then this class's own; a derived class such as
    // BaseDefendEquipmentItem continues the chain in the same way. The cached dictionary is left
    // out because it is derived from the requirement.
    BaseItem::Fields(v);
    v("requirement", requirement);
    v("equipmentSet", equipmentSet);
    v("maxDurability", maxDurability);
    v("destroyIfBroken", destroyIfBroken);
    v("maxSocket", maxSocket);
    v("equipmentModels", equipmentModels);
    v("increaseStats", increaseStats);
    v("increaseStatsRate", increaseStatsRate);
    v("increaseAttributes", increaseAttributes);
    v("increaseAttributesRate", increaseAttributesRate);
    v("increaseResistances", increaseResistances);
    v("increaseArmors", increaseArmors);
    v("increaseDamages", increaseDamages);
    v("increaseSkillLevels", increaseSkillLevels);
  }

 private:
  // Mutable so that the const getter can fill it on first use.
  mutable std::optional<AttributeDictionary> cacheRequireAttributeAmounts_;
};
