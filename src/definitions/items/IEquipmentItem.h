/*
 * Declares what equipment adds to a plain item: the requirement for wearing it, its set,
 * durability and sockets, its models, and the increases it grants.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "definitions/items/EquipmentModel.h"
#include "definitions/items/EquipmentRequirement.h"
#include "definitions/items/IItem.h"
#include "definitions/stats/AttributeAmounts.h"
#include "definitions/stats/CharacterStatsIncremental.h"
#include "definitions/stats/ElementAmounts.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "definitions/stats/SkillLevels.h"

class EquipmentSet;

// An item a character wears or holds.
class IEquipmentItem : public virtual IItem {
 public:
  // The attribute dictionary below is derived from this requirement and then kept, so later edits
  // to the attribute amounts do not reach a dictionary already built.
  virtual const EquipmentRequirement& GetRequirement() const = 0;
  // Built on first read from the requirement's attribute amounts and kept.
  virtual const AttributeDictionary& GetRequireAttributeAmounts() const = 0;
  virtual EquipmentSet* GetEquipmentSet() const = 0;
  virtual float GetMaxDurability() const = 0;
  virtual bool GetDestroyIfBroken() const = 0;
  // The return type limits the socket count to the range 0 to 255.
  virtual uint8_t GetMaxSocket() const = 0;
  virtual const std::vector<EquipmentModel>& GetEquipmentModels() const = 0;
  // EquipmentFields stores the addresses of what the increase getters return, so an implementation
  // must hand out its own members, never a temporary or a local.
  virtual const CharacterStatsIncremental& GetIncreaseStats() const = 0;
  virtual const CharacterStatsIncremental& GetIncreaseStatsRate() const = 0;
  virtual const std::vector<AttributeIncremental>& GetIncreaseAttributes() const = 0;
  virtual const std::vector<AttributeIncremental>& GetIncreaseAttributesRate() const = 0;
  virtual const std::vector<ResistanceIncremental>& GetIncreaseResistances() const = 0;
  virtual const std::vector<ArmorIncremental>& GetIncreaseArmors() const = 0;
  virtual const std::vector<DamageIncremental>& GetIncreaseDamages() const = 0;
  virtual const std::vector<SkillLevel>& GetIncreaseSkillLevels() const = 0;
};
