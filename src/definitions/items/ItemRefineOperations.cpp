/*
 * Raises an equipment stack's level by one on a successful roll, or applies the loss for a failed
 * one. The four public entries differ only in the ItemStackPlace they build; the shared routine
 * then checks the request, rolls, changes the stack in its place and charges the cost. Nothing is
 * altered until the checks pass, and from then on the result is true even when the roll fails, so
 * callers tell the outcomes apart by the message code.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/items/ItemRefine.h"
#include "definitions/items/ItemRuleCalls.h"
#include "definitions/items/ItemStackPlace.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using Code = GameMessage::Type;

// The check stops at the first shortage, currencies before items, so the code names one cause.
bool ItemRefineLevel::CanRefine(const IPlayerCharacterData& character, Code& code) const {
  code = Code::None;
  if (!ItemRuleCalls::CurrenciesEnoughToRefineItem(character, *this)) {
    code = Code::NotEnoughGold;
    return false;
  }
  for (const ItemAmount& entry : requireItems) {
    if (!entry.item) continue;
    if (CharacterInventoryExtension::CountNonEquipItems(&character, entry.item->DataId()) < entry.amount) {
      code = Code::NotEnoughItems;
      return false;
    }
  }
  return true;
}

bool ItemRefineLevel::CanRefine(const IPlayerCharacterData& character) const {
  Code code;
  return CanRefine(character, code);
}

bool BaseItem::CanRefine(const IPlayerCharacterData& character, int16_t level, Code& code) const {
  // Stands for the early exits; the level's own check overwrites it.
  code = Code::CannotRefine;
  if (!ItemExtension::IsEquipment(this) || !itemRefine) return false;
  // Stacks start at level 1; a lower level has no refine entry to read.
  if (level < 1) return false;
  // With three entries, level 2 reads entry 1, while level 3 is already the maximum and gives
  // RefineItemReachedMaxLevel.
  if (static_cast<size_t>(level) < itemRefine->levels.size())
    return itemRefine->levels[static_cast<size_t>(level) - 1].CanRefine(character, code);
  code = Code::RefineItemReachedMaxLevel;
  return false;
}

bool BaseItem::CanRefine(const IPlayerCharacterData& character, int16_t level) const {
  Code code;
  return CanRefine(character, level, code);
}

namespace {

bool RefineItem(IPlayerCharacterData& character, const ItemStackPlace& place, Code& code) {
  code = Code::CannotRefine;
  const CharacterItemPtr& stack = place.stack;
  if (CharacterRelatesDataExtension::IsEmptySlot(stack) || !stack->GetEquipmentItem()) return false;
  const BaseItem* item = stack->GetItem();
  if (!item) return false;
  if (!item->CanRefine(character, stack->level, code)) return false;

  // The check just passed guarantees that itemRefine is set and that the level lies from 1 to
  // below the entry count, so this index is in range. The reference points into the item record,
  // not the stack, so destroying the stack leaves it valid.
  const ItemRefineLevel& refineLevel = item->itemRefine->levels[static_cast<size_t>(stack->level) - 1];
  if (Engine::World::Current().Rng().Value() <= refineLevel.successRate) {
    code = Code::RefineSuccess;
    stack->level = static_cast<int16_t>(stack->level + 1);
    // The place is written or destroyed before the materials are taken, because its index was
    // fixed earlier and using up materials may shift the list.
    place.writeBack();
  } else {
    code = Code::RefineFail;
    if (refineLevel.refineFailDestroyItem) {
      place.destroy();
    } else {
      // Worked wide so a large (or negative) loss cannot wrap; never below level 1.
      const int32_t lowered = int32_t{stack->level} - int32_t{refineLevel.refineFailDecreaseLevels};
      // Level 3 with a loss of 5 works out as -2 and is stored as 1.
      stack->level = static_cast<int16_t>(std::clamp<int32_t>(lowered, 1, std::numeric_limits<int16_t>::max()));
      place.writeBack();
    }
  }

  // A failed refine costs the same as a successful one.
  const bool isLimitSlot = CharacterInventoryExtension::IsLimitInventorySlot();
  for (const ItemAmount& entry : refineLevel.requireItems) {
    if (!entry.item || entry.amount <= 0) continue;
    CharacterInventoryExtension::DecreaseItems(character, entry.item->DataId(), entry.amount, isLimitSlot);
  }
  if (!refineLevel.requireItems.empty()) CharacterInventoryExtension::FillEmptySlots(character, false);
  ItemRuleCalls::DecreaseCurrenciesWhenRefineItem(character, refineLevel);
  return true;
}

}  // namespace

bool BaseItem::RefineRightHandItem(IPlayerCharacterData& character, Code& code) {
  return RefineItem(character, ItemStackPlace::RightHand(character), code);
}

bool BaseItem::RefineLeftHandItem(IPlayerCharacterData& character, Code& code) {
  return RefineItem(character, ItemStackPlace::LeftHand(character), code);
}

bool BaseItem::RefineEquipItem(IPlayerCharacterData& character, int32_t index, Code& code) {
  return RefineItem(character, ItemStackPlace::EquipItem(character, index), code);
}

bool BaseItem::RefineNonEquipItem(IPlayerCharacterData& character, int32_t index, Code& code) {
  return RefineItem(character, ItemStackPlace::NonEquipItem(character, index), code);
}
