#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/records/InventoryType.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/RecordList.h"

class AmmoType;
class ICharacterData;
struct ItemAmount;

// The rules every change to what a character (or a storage) carries goes through. A server-side
// handler first asks IncreasingItemsWillOverwhelming (or UnEquipItemWillOverwhelming) and
// refuses with CannotCarryAnymore when it answers true, then takes out and adds, then calls
// FillEmptySlots to restore the list's shape: padded with empty slots up to the slot limit in
// slot-limit mode, no empty slots otherwise.
//
// Stack sums are worked in 32 bits and no stack is ever made larger than the item's maximum
// stack, so no amount can wrap negative.
class CharacterInventoryExtension {
 public:
  using ItemList = IList<CharacterItemPtr>;
  // Called after an addition with the added data id, level and amount.
  using OnIncrease = std::function<void(int32_t dataId, int16_t level, int16_t amount)>;
  // Slot index (as before the take-out) and amount taken there, in the order taken.
  using DecreasedSlots = std::vector<std::pair<int32_t, int16_t>>;
  // Ammunition record taken from (as it stood in its slot) and amount taken, highest index first.
  using DecreasedAmmos = std::vector<std::pair<CharacterItemPtr, int16_t>>;

  // ---- totals --------------------------------------------------------------------------------
  static float GetTotalItemWeight(const ItemList& itemList);
  static int16_t GetTotalItemSlot(const ItemList& itemList);

  // ---- slots ---------------------------------------------------------------------------------
  static void FillEmptySlots(ItemList& itemList, bool isLimitSlot, int16_t slotLimit);
  // Marks the character's caches first when `recacheStats`, then shapes NonEquipItems with the
  // game's slot-limit mode and the cache's slot limit.
  static void FillEmptySlots(ICharacterData& data, bool recacheStats);
  static int32_t IndexOfEmptyItemSlot(const ItemList& itemList);
  static int32_t IndexOfEmptyNonEquipItemSlot(const ICharacterData& data);
  // Into the first empty slot, else appended; no limit is checked.
  static void AddOrSetItems(ItemList& itemList, CharacterItemPtr characterItem, int32_t& index);
  static void AddOrSetItems(ItemList& itemList, CharacterItemPtr characterItem);
  static void AddOrSetNonEquipItems(ICharacterData& data, CharacterItemPtr characterItem, int32_t& index);
  static void AddOrSetNonEquipItems(ICharacterData& data, CharacterItemPtr characterItem);

  // ---- overflow tests: true means the items do not fit ---------------------------------------
  static bool IncreasingItemsWillOverwhelming(const ItemList& itemList, int32_t dataId, int32_t amount,
                                              bool isLimitWeight, float weightLimit, float totalItemWeight,
                                              bool isLimitSlot, int16_t slotLimit);
  static bool IncreasingItemsWillOverwhelming(const ICharacterData& data, int32_t dataId, int32_t amount);
  // Sequential: every accepted entry is added to `characterItems` (pass a scratch copy).
  static bool IncreasingItemsWillOverwhelming(ItemList& characterItems, const std::vector<ItemAmount>* increasingItems,
                                              bool isLimitWeight, float weightLimit, float totalItemWeight,
                                              bool isLimitSlot, int16_t slotLimit);
  static bool IncreasingItemsWillOverwhelming(ItemList& characterItems,
                                              const std::vector<CharacterItemPtr>* increasingItems, bool isLimitWeight,
                                              float weightLimit, float totalItemWeight, bool isLimitSlot,
                                              int16_t slotLimit);
  // On a copy of NonEquipItems with the character's limits.
  static bool IncreasingItemsWillOverwhelming(const ICharacterData& data,
                                              const std::vector<ItemAmount>* increasingItems);
  static bool IncreasingItemsWillOverwhelming(const ICharacterData& data,
                                              const std::vector<CharacterItemPtr>* increasingItems);
  // Slot-limit mode only: the slot limit is below the slots in use plus the pieces coming back.
  static bool UnEquipItemWillOverwhelming(const ICharacterData& data, int32_t unEquipCount);

  // ---- adding --------------------------------------------------------------------------------
  // Tops up stacks of the item, then fills empty slots, then appends; new stacks are clones of
  // `addingItem` with new ids. False only when `addingItem` occupies no slot.
  static bool IncreaseItems(ItemList& itemList, const CharacterItem& addingItem);
  static bool IncreaseItems(ICharacterData& data, const CharacterItem& addingItem, const OnIncrease& onIncrease = {});
  static void IncreaseItems(ICharacterData& data, const std::vector<ItemAmount>& increasingItems,
                            const OnIncrease& onIncrease = {});
  static void IncreaseItems(ICharacterData& data, const std::vector<CharacterItemPtr>& increasingItems,
                            const OnIncrease& onIncrease = {});

  // ---- taking out (all or nothing) -----------------------------------------------------------
  // From the highest index down.
  static bool DecreaseItems(ItemList& itemList, int32_t dataId, int32_t amount, bool isLimitInventorySlot,
                            DecreasedSlots& decreaseItems);
  static bool DecreaseItems(ICharacterData& data, int32_t dataId, int32_t amount, bool isLimitInventorySlot,
                            DecreasedSlots& decreaseItems);
  static bool DecreaseItems(ICharacterData& data, int32_t dataId, int32_t amount, bool isLimitInventorySlot);
  // A stack taken out entirely leaves an empty slot in slot-limit mode and is removed otherwise.
  static bool DecreaseItemsByIndex(ItemList& itemList, int32_t index, int32_t amount, bool isLimitInventorySlot);
  static bool DecreaseItemsByIndex(ICharacterData& data, int32_t index, int32_t amount);
  static bool DecreaseAmmos(ICharacterData& data, const AmmoType* ammoType, int32_t amount,
                            DecreasedAmmos& decreaseItems);
  static bool DecreaseAmmos(ICharacterData& data, const AmmoType* ammoType, int32_t amount);

  // ---- counting and look-ups -----------------------------------------------------------------
  static int32_t CountNonEquipItems(const ICharacterData* data, int32_t dataId);
  static int32_t CountAmmos(const ICharacterData* data, const AmmoType* ammoType);
  static int32_t IndexOfNonEquipItem(const ICharacterData& data, int32_t dataId);
  static int32_t IndexOfEquipItem(const ICharacterData& data, int32_t dataId);
  // By record id; an empty id never matches.
  static int32_t IndexOfNonEquipItem(const ICharacterData& data, std::string_view id);
  static int32_t IndexOfEquipItem(const ICharacterData& data, std::string_view id);
  static int32_t IndexOfAmmoItem(const ICharacterData& data, const AmmoType* ammoType);
  // The record with that id, looked for in the hands of every weapon set (in set order, right
  // hand first), then in NonEquipItems, then in EquipItems. A hand reports its set's index and
  // `itemIndex` -1; a list entry reports its index and set 0. Not found: false, NonEquipItems,
  // -1, 0 and a null record (which stands for no item). An empty id is never found.
  static bool FindItemById(const ICharacterData& data, std::string_view id, InventoryType& inventoryType,
                           int32_t& itemIndex, uint8_t& equipWeaponSet, CharacterItemPtr& characterItem);
  static bool FindItemById(const ICharacterData& data, std::string_view id);
  // Found, and held in EquipItems or in a hand of any weapon set.
  static bool IsEquipped(const ICharacterData& data, std::string_view id, InventoryType& inventoryType,
                         int32_t& itemIndex, uint8_t& equipWeaponSet, CharacterItemPtr& characterItem);

  // The game's slot-limit mode (off without a game instance).
  static bool IsLimitInventorySlot();
};
