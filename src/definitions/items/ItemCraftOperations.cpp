/*
 * A recipe is tested and carried out here against a character's currency and inventory. CanCraft
 * stops at the first obstacle and names it in a code, while CraftItem does not repeat those tests,
 * so the character should not change between the two calls.
 */
#include "definitions/character/CharacterItem.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/ItemCraft.h"
#include "definitions/items/ItemRuleCalls.h"

using Code = GameMessage::Type;

bool ItemCraft::CanCraft(const IPlayerCharacterData& character, Code& code) {
  // Corrected before the tests so that the room test asks for at least one item: -3 becomes 1.
  if (amount <= 0) amount = 1;
  code = Code::None;
  if (!craftingItem) {
    code = Code::InvalidItemData;
    return false;
  }
  if (!ItemRuleCalls::CurrenciesEnoughToCraftItem(character, *this)) {
    code = Code::NotEnoughGold;
    return false;
  }
  if (CharacterInventoryExtension::IncreasingItemsWillOverwhelming(character, craftingItem->DataId(), amount)) {
    code = Code::CannotCarryAnymore;
    return false;
  }
  for (const ItemAmount& entry : craftRequirements) {
    // An entry without an item asks for nothing, and CraftItem skips it too.
    if (!entry.item) continue;
    if (CharacterInventoryExtension::CountNonEquipItems(&character, entry.item->DataId()) < entry.amount) {
      code = Code::NotEnoughItems;
      return false;
    }
  }
  return true;
}

bool ItemCraft::CanCraft(const IPlayerCharacterData& character) {
  // The code is dropped, for callers that only need yes or no.
  Code code;
  return CanCraft(character, code);
}

void ItemCraft::CraftItem(IPlayerCharacterData& character) {
  if (amount <= 0) amount = 1;
  // No recipe item is a data fault the check reports; crafting it would add nothing.
  if (!craftingItem) return;
  CharacterItemPtr crafted = CharacterItem::Create(*craftingItem, 1, amount);
  if (!CharacterInventoryExtension::IncreaseItems(character, *crafted)) return;
  const bool isLimitSlot = CharacterInventoryExtension::IsLimitInventorySlot();
  for (const ItemAmount& entry : craftRequirements) {
    // Nothing is taken for an amount of 0 or less; CanCraft accepts a required 0 with a count of
    // 0.
    if (!entry.item || entry.amount <= 0) continue;
    CharacterInventoryExtension::DecreaseItems(character, entry.item->DataId(), entry.amount, isLimitSlot);
  }
  // Runs once, after all the required items have been taken.
  CharacterInventoryExtension::FillEmptySlots(character, false);
  ItemRuleCalls::DecreaseCurrenciesWhenCraftItem(character, *this);
}
