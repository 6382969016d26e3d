/*
 * Resolves an item's rarity text and level cap from its refine record, with a fallback for an item
 * that has none, and repairs the stack size during validation. Validate returns true just when it
 * changed maxStack, so a second run over the repaired record returns false.
 */
#include "definitions/items/BaseItem.h"

#include "definitions/items/ItemRefine.h"
#include "definitions/items/ItemTexts.h"
#include "engine/core/Log.h"

std::string BaseItem::RarityTitle() const {
  if (itemRefine) return itemRefine->EntityName();
  return ItemTexts::Get(ItemTexts::Regular);
}

int32_t BaseItem::GetMaxLevel() const {
  if (!itemRefine || itemRefine->levels.empty()) return 1;
  // Three entries in the refine record give a max level of 3.
  return static_cast<int32_t>(itemRefine->levels.size());
}

bool BaseItem::IsSingleStackType(ItemType type) {
  switch (type) {
    case ItemType::Armor:
    case ItemType::Weapon:
    case ItemType::Shield:
    case ItemType::Pet:
    case ItemType::Mount: return true;
    default: return false;
  }
}

bool BaseItem::Validate() { return ValidateMaxStack(); }

bool BaseItem::ValidateMaxStack() {
  if (IsSingleStackType(GetItemType())) {
    // Tested first so that a record already at 1 is neither logged nor reported as changed.
    if (maxStack == 1) return false;
    LogRepair("max stack " + std::to_string(maxStack) + " set to 1: this kind of item does not stack");
    maxStack = 1;
    return true;
  }
  // Only kinds that may stack get here: 20 stays as it is, while 0 or -5 becomes 1.
  if (maxStack >= 1) return false;
  LogRepair("max stack " + std::to_string(maxStack) + " set to 1: a stack holds at least one unit");
  maxStack = 1;
  return true;
}

void BaseItem::LogRepair(const std::string& what) const { Engine::Log::Write(Engine::LogLevel::Warning, Id(), what); }
