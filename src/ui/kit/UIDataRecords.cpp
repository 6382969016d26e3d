/*
 * Builds the records that pair an item, skill or attribute with the level or amount to show. Each
 * kind can wrap an existing element, with a given value or its own, or create a new element from a
 * definition. Given integer levels are narrowed before they are stored.
 */
#include "ui/kit/UIDataRecords.h"

#include <utility>

#include "definitions/items/BaseItem.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"

namespace Varkendel {
namespace {

// The low 16 bits, read as signed.
int16_t Cut(int32_t level) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(level))); }

}  // namespace

UICharacterItemData::UICharacterItemData(std::shared_ptr<CharacterItem> item, InventoryType inventoryType)
    : characterItem(std::move(item)), inventoryType(inventoryType) {
  // Reads the member because the parameter has been moved from. A null item keeps level 0.
  if (characterItem) targetLevel = characterItem->level;
}

// The shown level may differ from the item's own, which stays unchanged. A level of 70000 is
// stored as 4464, and 40000 as -25536.
UICharacterItemData::UICharacterItemData(std::shared_ptr<CharacterItem> item, int32_t level,
                                         InventoryType inventoryType)
    : characterItem(std::move(item)), targetLevel(Cut(level)), inventoryType(inventoryType) {}

// The same narrowed level goes to the new item and to the shown level, so the two start out equal.
UICharacterItemData::UICharacterItemData(const BaseItem& item, int32_t level, InventoryType inventoryType)
    : characterItem(CharacterItem::Create(item, Cut(level), 1)),
      targetLevel(Cut(level)),
      inventoryType(inventoryType) {}

UICharacterSkillData::UICharacterSkillData(std::shared_ptr<CharacterSkill> skill, int32_t level)
    : characterSkill(std::move(skill)), targetLevel(Cut(level)) {}

UICharacterSkillData::UICharacterSkillData(std::shared_ptr<CharacterSkill> skill) : characterSkill(std::move(skill)) {
  if (characterSkill) targetLevel = characterSkill->level;
}

UICharacterSkillData::UICharacterSkillData(const BaseSkill& skill, int32_t level)
    : characterSkill(CharacterSkill::Create(skill, Cut(level))), targetLevel(Cut(level)) {}

UICharacterAttributeData::UICharacterAttributeData(std::shared_ptr<CharacterAttribute> attribute, float amount)
    : characterAttribute(std::move(attribute)), targetAmount(amount) {}

UICharacterAttributeData::UICharacterAttributeData(std::shared_ptr<CharacterAttribute> attribute)
    : characterAttribute(std::move(attribute)) {
  if (characterAttribute) targetAmount = characterAttribute->amount;
}

// The amount is a float but still passes through the 16-bit cut, so 40000 gives -25536.0.
UICharacterAttributeData::UICharacterAttributeData(const Attribute& attribute, int32_t level)
    : characterAttribute(CharacterAttribute::Create(attribute, Cut(level))), targetAmount(Cut(level)) {}

}  // namespace Varkendel
