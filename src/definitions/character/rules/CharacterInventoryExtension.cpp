// Totals, list shape, overflow tests and additions.
#include "definitions/character/rules/CharacterInventoryExtension.h"

#include <algorithm>
#include <map>
#include <memory>

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/ItemAmount.h"

using Varkendel::GameInstance;

namespace {
using Relates = CharacterRelatesDataExtension;

// The stacking rules need a maximum stack of at least 1 to end.
int32_t MaxStackOf(const CharacterItem& item) { return std::max<int32_t>(1, item.GetMaxStack()); }

// Narrows by limiting instead of wrapping: 40000 becomes 32767, where a plain cast would give
// -25536.
int16_t ClampToInt16(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX)); }

// The figures an overflow test needs, gathered once per call. The zero defaults stand when the
// character has no cache.
struct Limits {
  float weightLimit = 0;
  float totalItemWeight = 0;
  bool isLimitSlot = false;
  int16_t slotLimit = 0;
};

// The slot mode comes from the game instance, the other figures from the character's cache.
// Without a cache both weights stay 0, and as 0 > 0 is false, weight refuses nothing; in
// slot-limit mode the slot limit of 0 then leaves only the room in existing entries.
Limits LimitsOf(const ICharacterData& data) {
  Limits limits;
  limits.isLimitSlot = CharacterInventoryExtension::IsLimitInventorySlot();
  if (const CharacterDataCache* cache = CharacterDataCacheManager::GetCaches(&data)) {
    limits.weightLimit = cache->LimitItemWeight();
    limits.totalItemWeight = cache->TotalItemWeight();
    limits.slotLimit = cache->LimitItemSlot();
  }
  return limits;
}

// A separate list holding the same records. Replacing or adding entries in it leaves the
// character's list alone, but a change made through one of its pointers would reach the
// character's own item.
PlainList<CharacterItemPtr> CopyOf(const CharacterInventoryExtension::ItemList& list) {
  return PlainList<CharacterItemPtr>(list.ToVector());
}
}  // namespace

bool CharacterInventoryExtension::IsLimitInventorySlot() {
  const GameInstance* instance = GameInstance::Instance();
  return instance && instance->IsLimitInventorySlot();
}

// Each stack counts with its whole amount: 10 items of weight 0.5 add 5. The NotEmptySlot test
// must come first, because GetItem() is dereferenced without a check of its own.
float CharacterInventoryExtension::GetTotalItemWeight(const ItemList& itemList) {
  float result = 0;
  for (const CharacterItemPtr& item : itemList)
    if (Relates::NotEmptySlot(item)) result += item->GetItem()->GetWeight() * static_cast<float>(item->amount);
  return result;
}

// Counts occupied entries, not the list's length: three items and two empty slots give 3. The
// count runs in int32 and is narrowed only at the end.
int16_t CharacterInventoryExtension::GetTotalItemSlot(const ItemList& itemList) {
  int32_t result = 0;
  for (const CharacterItemPtr& item : itemList)
    if (Relates::NotEmptySlot(item)) ++result;
  return ClampToInt16(result);
}

void CharacterInventoryExtension::FillEmptySlots(ItemList& itemList, bool isLimitSlot, int16_t slotLimit) {
  if (!isLimitSlot) {
    // Runs from the end, so a removal shifts only entries that were already visited and none is
    // skipped.
    for (size_t i = itemList.Count(); i-- > 0;)
      if (Relates::IsEmptySlot(itemList.At(i))) itemList.RemoveAt(i);
    return;
  }
  // A negative limit counts as 0; cast directly to size_t it would become huge and the padding
  // loop would practically never end. Trimming starts at the back and stops at the limit: with
  // limit 5, A - B - C - D becomes A - B C D, so the first gap survives while C and D move
  // forward.
  const size_t limit = slotLimit > 0 ? static_cast<size_t>(slotLimit) : 0;
  while (itemList.Count() < limit) itemList.Add(CharacterItem::CreateEmptySlot());
  // Occupied slots are never removed, so a list whose occupied slots exceed the limit stays longer.
  for (size_t i = itemList.Count(); i-- > 0 && itemList.Count() > limit;)
    if (Relates::IsEmptySlot(itemList.At(i))) itemList.RemoveAt(i);
}

// Marking comes before GetCaches, so the request to rebuild is in place when the slot limit is
// fetched. With no cache the limit is 0, which in slot-limit mode removes every empty slot.
void CharacterInventoryExtension::FillEmptySlots(ICharacterData& data, bool recacheStats) {
  if (recacheStats) CharacterDataCacheManager::MarkToMakeCaches(&data);
  const CharacterDataCache* cache = CharacterDataCacheManager::GetCaches(&data);
  FillEmptySlots(data.NonEquipItems(), IsLimitInventorySlot(), cache ? cache->LimitItemSlot() : int16_t{0});
}

// Gives the lowest empty index, or -1 when every entry is occupied or the list has none.
int32_t CharacterInventoryExtension::IndexOfEmptyItemSlot(const ItemList& itemList) {
  for (size_t i = 0; i < itemList.Count(); ++i)
    if (Relates::IsEmptySlot(itemList.At(i))) return static_cast<int32_t>(i);
  return -1;
}

int32_t CharacterInventoryExtension::IndexOfEmptyNonEquipItemSlot(const ICharacterData& data) {
  return IndexOfEmptyItemSlot(data.NonEquipItems());
}

// Places the record as it is, without merging it into a stack or testing limits. The first empty
// slot is used before the list grows, and index reports where the record went: 1 for A - B, 2 for
// A B, where it is appended.
void CharacterInventoryExtension::AddOrSetItems(ItemList& itemList, CharacterItemPtr characterItem, int32_t& index) {
  index = IndexOfEmptyItemSlot(itemList);
  if (index >= 0) {
    itemList.Set(static_cast<size_t>(index), std::move(characterItem));
    return;
  }
  itemList.Add(std::move(characterItem));
  index = static_cast<int32_t>(itemList.Count()) - 1;
}

void CharacterInventoryExtension::AddOrSetItems(ItemList& itemList, CharacterItemPtr characterItem) {
  int32_t index = -1;
  AddOrSetItems(itemList, std::move(characterItem), index);
}

void CharacterInventoryExtension::AddOrSetNonEquipItems(ICharacterData& data, CharacterItemPtr characterItem,
                                                        int32_t& index) {
  AddOrSetItems(data.NonEquipItems(), std::move(characterItem), index);
}

void CharacterInventoryExtension::AddOrSetNonEquipItems(ICharacterData& data, CharacterItemPtr characterItem) {
  AddOrSetItems(data.NonEquipItems(), std::move(characterItem));
}

// Tests whether the amount fits without changing the list: it deducts the room in matching stacks
// and empty slots, then opens imagined new slots up to slotLimit. With a maximum stack of 10, a
// list of one matching stack of 7 and one empty slot, and 25 to add, 25 drops to 22, then 12. A
// third slot leaves 2, so limit 3 returns true and limit 4 returns false.
bool CharacterInventoryExtension::IncreasingItemsWillOverwhelming(const ItemList& itemList, int32_t dataId,
                                                                  int32_t amount, bool isLimitWeight, float weightLimit,
                                                                  float totalItemWeight, bool isLimitSlot,
                                                                  int16_t slotLimit) {
  BaseItem* item = nullptr;
  // Nothing to add, or an id with no registered item, never counts as overflowing.
  if (amount < 1 || !GameInstance::Items().TryGetValue(dataId, item) || !item) return false;
  // Only a character already over its limit is refused; what is being added is not weighed.
  if (isLimitWeight && totalItemWeight > weightLimit) return true;
  if (!isLimitSlot) return false;
  const int32_t maxStack = std::max<int32_t>(1, item->GetMaxStack());
  int32_t remaining = amount;
  for (const CharacterItemPtr& slot : itemList) {
    if (Relates::NotEmptySlot(slot)) {
      if (slot->dataId != dataId) continue;
      if (maxStack >= slot->amount + remaining) return false;
      // A stack above the maximum offers no room; without this test the negative difference would
      // raise the remainder. Levels are not compared, only data ids.
      if (maxStack >= slot->amount) remaining -= maxStack - slot->amount;
    } else {
      if (maxStack >= remaining) return false;
      remaining -= maxStack;
    }
  }
  // Starts from the whole list length, since the empty slots in it were already used up by the
  // loop above.
  int32_t slotCount = static_cast<int32_t>(itemList.Count());
  while (remaining > 0) {
    ++slotCount;
    if (slotCount > slotLimit) return true;
    if (maxStack >= remaining) return false;
    remaining -= maxStack;
  }
  return true;
}

bool CharacterInventoryExtension::IncreasingItemsWillOverwhelming(const ICharacterData& data, int32_t dataId,
                                                                  int32_t amount) {
  const Limits limits = LimitsOf(data);
  return IncreasingItemsWillOverwhelming(data.NonEquipItems(), dataId, amount, true, limits.weightLimit,
                                         limits.totalItemWeight, limits.isLimitSlot, limits.slotLimit);
}

// Changes characterItems as it goes, so callers holding a real inventory must pass a copy. Each
// accepted entry is placed in the list before the next is tested, so entries compete for the same
// slots. The weight total is not raised between entries.
bool CharacterInventoryExtension::IncreasingItemsWillOverwhelming(ItemList& characterItems,
                                                                  const std::vector<ItemAmount>* increasingItems,
                                                                  bool isLimitWeight, float weightLimit,
                                                                  float totalItemWeight, bool isLimitSlot,
                                                                  int16_t slotLimit) {
  if (!increasingItems) return false;
  for (const ItemAmount& entry : *increasingItems) {
    if (!entry.item || entry.amount <= 0) continue;
    if (IncreasingItemsWillOverwhelming(characterItems, entry.item->DataId(), entry.amount, isLimitWeight, weightLimit,
                                        totalItemWeight, isLimitSlot, slotLimit))
      return true;
    AddOrSetItems(characterItems, CharacterItem::Create(*entry.item, 1, entry.amount));
  }
  return false;
}

bool CharacterInventoryExtension::IncreasingItemsWillOverwhelming(ItemList& characterItems,
                                                                  const std::vector<CharacterItemPtr>* increasingItems,
                                                                  bool isLimitWeight, float weightLimit,
                                                                  float totalItemWeight, bool isLimitSlot,
                                                                  int16_t slotLimit) {
  if (!increasingItems) return false;
  for (const CharacterItemPtr& entry : *increasingItems) {
    if (!Relates::NotEmptySlot(entry)) continue;
    if (IncreasingItemsWillOverwhelming(characterItems, entry->dataId, entry->amount, isLimitWeight, weightLimit,
                                        totalItemWeight, isLimitSlot, slotLimit))
      return true;
    AddOrSetItems(characterItems, CharacterItem::Create(entry->dataId, entry->level, entry->amount));
  }
  return false;
}

bool CharacterInventoryExtension::IncreasingItemsWillOverwhelming(const ICharacterData& data,
                                                                  const std::vector<ItemAmount>* increasingItems) {
  if (!increasingItems) return false;
  const Limits limits = LimitsOf(data);
  // The trial placements go into this copy. They replace or append entries and never edit a
  // record, so the const character stays unchanged.
  PlainList<CharacterItemPtr> scratch = CopyOf(data.NonEquipItems());
  return IncreasingItemsWillOverwhelming(scratch, increasingItems, true, limits.weightLimit, limits.totalItemWeight,
                                         limits.isLimitSlot, limits.slotLimit);
}

bool CharacterInventoryExtension::IncreasingItemsWillOverwhelming(
    const ICharacterData& data, const std::vector<CharacterItemPtr>* increasingItems) {
  if (!increasingItems) return false;
  const Limits limits = LimitsOf(data);
  PlainList<CharacterItemPtr> scratch = CopyOf(data.NonEquipItems());
  return IncreasingItemsWillOverwhelming(scratch, increasingItems, true, limits.weightLimit, limits.totalItemWeight,
                                         limits.isLimitSlot, limits.slotLimit);
}

// True when the occupied slots plus the freed equipment exceed the limit; exactly reaching it is
// allowed. With limit 20 and 18 occupied, taking off 2 gives false and 3 gives true. Without
// slot-limit mode or a cache nothing is refused.
bool CharacterInventoryExtension::UnEquipItemWillOverwhelming(const ICharacterData& data, int32_t unEquipCount) {
  if (!IsLimitInventorySlot()) return false;
  const CharacterDataCache* cache = CharacterDataCacheManager::GetCaches(&data);
  if (!cache) return false;
  return static_cast<int32_t>(cache->LimitItemSlot()) < static_cast<int32_t>(cache->TotalItemSlot()) + unEquipCount;
}

// Fills matching stacks first, then empty slots, then appends. It tests neither weight nor slot
// limit, so a caller that must respect them asks IncreasingItemsWillOverwhelming beforehand. The
// result is false only for an empty addingItem, in which case the list is untouched.
bool CharacterInventoryExtension::IncreaseItems(ItemList& itemList, const CharacterItem& addingItem) {
  if (!Relates::NotEmptySlot(&addingItem)) return false;
  int32_t remaining = addingItem.amount;
  const int32_t maxStack = MaxStackOf(addingItem);

  std::vector<size_t> emptySlots;
  // Collects the touched slots by index, so the list is written only after the scan and each slot
  // is set once, in ascending order.
  std::map<size_t, CharacterItemPtr> changes;
  bool stackChanged = false;
  for (size_t i = 0; i < itemList.Count(); ++i) {
    const CharacterItemPtr& slot = itemList.At(i);
    if (Relates::IsEmptySlot(slot)) {
      emptySlots.push_back(i);
      continue;
    }
    if (slot->dataId != addingItem.dataId) continue;
    // The sum is worked in int32, so it cannot wrap before the comparison, and once it fits under
    // the maximum it also fits the int16 amount. With maximum 20, a stack of 15 takes 5 and the
    // scan ends.
    if (maxStack >= slot->amount + remaining) {
      slot->amount = static_cast<int16_t>(slot->amount + remaining);
      changes[i] = slot;
      stackChanged = true;
      remaining = 0;
      break;
    }
    // A stack already above the maximum is left alone.
    if (maxStack >= slot->amount) {
      // Tops the stack up and carries the rest on: with maximum 20, a stack of 15 and 12 to add, 5
      // go in and 7 remain.
      remaining -= maxStack - slot->amount;
      slot->amount = static_cast<int16_t>(maxStack);
      changes[i] = slot;
      stackChanged = true;
    }
  }

  // Skipped when a stack was touched; the rest then goes through the final loop, where
  // AddOrSetItems finds the empty slots itself.
  if (!stackChanged) {
    for (const size_t index : emptySlots) {
      if (remaining <= 0) break;
      // Each new stack gets its own clone, because its amount is set separately: 25 with a maximum
      // of 10 becomes 10, 10 and 5.
      CharacterItemPtr stack = addingItem.Clone(true);
      stack->amount = static_cast<int16_t>(std::min(remaining, maxStack));
      changes[index] = std::move(stack);
      remaining = maxStack >= remaining ? 0 : remaining - maxStack;
    }
  }

  // Writing each record back into its slot is what announces the change to a replicated list.
  for (auto& [index, record] : changes) itemList.Set(index, record);

  // Ends because MaxStackOf gives at least 1, so every round lowers the remainder.
  while (remaining > 0) {
    CharacterItemPtr stack = addingItem.Clone(true);
    stack->amount = static_cast<int16_t>(std::min(remaining, maxStack));
    AddOrSetItems(itemList, std::move(stack));
    remaining = remaining > maxStack ? remaining - maxStack : 0;
  }
  return true;
}

bool CharacterInventoryExtension::IncreaseItems(ICharacterData& data, const CharacterItem& addingItem,
                                                const OnIncrease& onIncrease) {
  if (!IncreaseItems(data.NonEquipItems(), addingItem)) return false;
  // Reports the whole added amount once, however many stacks it was spread over, and only after
  // the list was changed.
  if (onIncrease) onIncrease(addingItem.dataId, addingItem.level, addingItem.amount);
  return true;
}

void CharacterInventoryExtension::IncreaseItems(ICharacterData& data, const std::vector<ItemAmount>& increasingItems,
                                                const OnIncrease& onIncrease) {
  for (const ItemAmount& entry : increasingItems) {
    if (!entry.item || entry.amount <= 0) continue;
    // An ItemAmount has no level in use here, so the record and the callback both take level 1.
    const CharacterItemPtr record = CharacterItem::Create(entry.item->DataId(), 1, entry.amount);
    IncreaseItems(data.NonEquipItems(), *record);
    if (onIncrease) onIncrease(record->dataId, 1, entry.amount);
  }
}

// Entries are added one after another, so a later one can top up a stack an earlier one created.
// Empty entries are skipped without a callback.
void CharacterInventoryExtension::IncreaseItems(ICharacterData& data,
                                                const std::vector<CharacterItemPtr>& increasingItems,
                                                const OnIncrease& onIncrease) {
  for (const CharacterItemPtr& entry : increasingItems) {
    if (!Relates::NotEmptySlot(entry)) continue;
    // A fresh record: durability, experience, sockets, ammunition and lock are not carried over.
    const CharacterItemPtr record = CharacterItem::Create(entry->dataId, entry->level, entry->amount);
    IncreaseItems(data.NonEquipItems(), *record);
    if (onIncrease) onIncrease(entry->dataId, entry->level, entry->amount);
  }
}
