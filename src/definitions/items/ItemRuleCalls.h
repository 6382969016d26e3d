#pragma once

#include <cstdint>

class CharacterItem;
class IPlayerCharacterData;
struct ItemCraft;
struct ItemRefineLevel;
struct ItemRepairPrice;

// The item operations' calls into the game's gameplay rule, in one place. A missing game
// instance or rule is a set-up fault (std::logic_error), except for the socket count, which
// falls back to the item's own maximum.
struct ItemRuleCalls {
  static bool CurrenciesEnoughToRefineItem(const IPlayerCharacterData& character, const ItemRefineLevel& level);
  static void DecreaseCurrenciesWhenRefineItem(IPlayerCharacterData& character, const ItemRefineLevel& level);
  static bool CurrenciesEnoughToRepairItem(const IPlayerCharacterData& character, const ItemRepairPrice& price);
  static void DecreaseCurrenciesWhenRepairItem(IPlayerCharacterData& character, const ItemRepairPrice& price);
  static bool CurrenciesEnoughToCraftItem(const IPlayerCharacterData& character, const ItemCraft& craft);
  static void DecreaseCurrenciesWhenCraftItem(IPlayerCharacterData& character, const ItemCraft& craft);
  static uint8_t GetItemMaxSocket(const IPlayerCharacterData& character, const CharacterItem& item);
};
