// Take-outs, counts and look-ups of the inventory rules.
#include <algorithm>
#include <memory>
#include <utility>

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/items/IAmmoItem.h"

namespace {
using Relates = CharacterRelatesDataExtension;

// Compares the ammo type by address, and an empty slot does not match. The null test comes first
// because an ammo item whose own type is null would otherwise compare equal to a null `ammoType`.
bool IsAmmoOf(const CharacterItemPtr& item, const AmmoType* ammoType) {
  if (!ammoType || !Relates::NotEmptySlot(item)) return false;
  const IAmmoItem* ammo = item->GetAmmoItem();
  return ammo && ammo->GetAmmoType() == ammoType;
}

// Plans a take-out of `amount` from the highest index down over the occupied slots that match.
// Only slots the by-index take-out accepts are planned, so applying the plan cannot fail halfway.
template <class Match>
bool Plan(const IList<CharacterItemPtr>& list, int32_t amount, Match match,
          std::vector<std::pair<int32_t, int16_t>>& plan) {
  // With matching stacks of 5, 3 and 4 at indexes 0, 1 and 2 and an amount of 6, the plan becomes
  // (2, 4), (1, 2), and index 1 keeps 1. An amount of zero or less leaves nothing to find, so the
  // plan stays empty and the answer is true.
  int32_t remaining = amount;
  // The decrement sits in the test because size_t cannot go below zero: the body sees Count() - 1
  // down to 0, and an empty list is not entered.
  for (size_t i = list.Count(); i-- > 0 && remaining > 0;) {
    const CharacterItemPtr& slot = list.At(i);
    if (!Relates::NotEmptySlot(slot) || !match(slot)) continue;
    const int32_t taken = std::min<int32_t>(slot->amount, remaining);
    plan.emplace_back(static_cast<int32_t>(i), static_cast<int16_t>(taken));
    remaining -= taken;
  }
  // False means the matching stacks hold too little; the plan may then be filled in part and has
  // to be thrown away.
  return remaining <= 0;
}

// Gives the lowest matching index, or -1. Only null entries are passed over: unlike Plan, this
// does not test for empty slots, so an empty record is compared like any other.
template <class T, class Match>
int32_t IndexOf(const IList<T>& list, Match match) {
  for (size_t i = 0; i < list.Count(); ++i)
    if (list.At(i) && match(*list.At(i))) return static_cast<int32_t>(i);
  return -1;
}
}  // namespace

bool CharacterInventoryExtension::DecreaseItems(ItemList& itemList, int32_t dataId, int32_t amount,
                                                bool isLimitInventorySlot, DecreasedSlots& decreaseItems) {
  decreaseItems.clear();
  // Planning touches neither the list nor the output, so a shortage leaves the list as it was and
  // `decreaseItems` empty.
  DecreasedSlots plan;
  if (!Plan(
          itemList, amount, [&](const CharacterItemPtr& slot) { return slot->dataId == dataId; }, plan))
    return false;
  // Going from high to low index keeps the plan valid while it is applied: removing index 4 shifts
  // only the entries above it, so a planned index 2 still names the same stack. In ascending order
  // a removal would put the later indexes off by one.
  for (const auto& [index, taken] : plan) {
    decreaseItems.emplace_back(index, taken);
    DecreaseItemsByIndex(itemList, index, taken, isLimitInventorySlot);
  }
  return true;
}

bool CharacterInventoryExtension::DecreaseItems(ICharacterData& data, int32_t dataId, int32_t amount,
                                                bool isLimitInventorySlot, DecreasedSlots& decreaseItems) {
  return DecreaseItems(data.NonEquipItems(), dataId, amount, isLimitInventorySlot, decreaseItems);
}

bool CharacterInventoryExtension::DecreaseItems(ICharacterData& data, int32_t dataId, int32_t amount,
                                                bool isLimitInventorySlot) {
  DecreasedSlots ignored;
  return DecreaseItems(data.NonEquipItems(), dataId, amount, isLimitInventorySlot, ignored);
}

bool CharacterInventoryExtension::DecreaseItemsByIndex(ItemList& itemList, int32_t index, int32_t amount,
                                                       bool isLimitInventorySlot) {
  // A negative or zero amount would add items or do nothing; neither is a take-out.
  if (amount < 1 || index < 0 || static_cast<size_t>(index) >= itemList.Count()) return false;
  const size_t slotIndex = static_cast<size_t>(index);
  const CharacterItemPtr slot = itemList.At(slotIndex);
  // A stack that is too small is refused rather than emptied: asking 5 of a stack of 3 answers
  // false and changes nothing.
  if (Relates::IsEmptySlot(slot) || slot->amount < amount) return false;
  // A partial take-out edits the record the pointer refers to, so other holders of that pointer
  // see the smaller amount too. Taking the exact amount falls to the branches below, so no stack
  // is left behind with an amount of zero.
  if (amount < slot->amount) {
    slot->amount = static_cast<int16_t>(slot->amount - amount);
    itemList.Set(slotIndex, slot);
  } else if (isLimitInventorySlot) {
    // A fresh empty record rather than the shared const one: nothing may ever write to that.
    itemList.Set(slotIndex, std::make_shared<CharacterItem>());
  } else {
    itemList.RemoveAt(slotIndex);
  }
  return true;
}

// Reads the slot-limit mode from the game itself, while the DecreaseItems overloads use the flag
// their caller passes.
bool CharacterInventoryExtension::DecreaseItemsByIndex(ICharacterData& data, int32_t index, int32_t amount) {
  return DecreaseItemsByIndex(data.NonEquipItems(), index, amount, IsLimitInventorySlot());
}

bool CharacterInventoryExtension::DecreaseAmmos(ICharacterData& data, const AmmoType* ammoType, int32_t amount,
                                                DecreasedAmmos& decreaseItems) {
  decreaseItems.clear();
  ItemList& list = data.NonEquipItems();
  DecreasedSlots plan;
  if (!Plan(
          list, amount, [&](const CharacterItemPtr& slot) { return IsAmmoOf(slot, ammoType); }, plan))
    return false;
  const bool isLimitSlot = IsLimitInventorySlot();
  for (const auto& [index, taken] : plan) {
    // The record is read before the take-out, since afterwards the index may hold an empty record,
    // another stack or nothing.
    decreaseItems.emplace_back(list.At(static_cast<size_t>(index)), taken);
    DecreaseItemsByIndex(list, index, taken, isLimitSlot);
  }
  return true;
}

bool CharacterInventoryExtension::DecreaseAmmos(ICharacterData& data, const AmmoType* ammoType, int32_t amount) {
  DecreasedAmmos ignored;
  return DecreaseAmmos(data, ammoType, amount, ignored);
}

// Sums by data id alone, without testing for empty slots; a null character counts as carrying
// nothing.
int32_t CharacterInventoryExtension::CountNonEquipItems(const ICharacterData* data, int32_t dataId) {
  if (!data) return 0;
  int32_t result = 0;
  for (const CharacterItemPtr& item : data->NonEquipItems())
    if (item && item->dataId == dataId) result += item->amount;
  return result;
}

int32_t CharacterInventoryExtension::CountAmmos(const ICharacterData* data, const AmmoType* ammoType) {
  if (!data || !ammoType) return 0;
  int32_t result = 0;
  for (const CharacterItemPtr& item : data->NonEquipItems())
    if (IsAmmoOf(item, ammoType)) result += item->amount;
  return result;
}

int32_t CharacterInventoryExtension::IndexOfNonEquipItem(const ICharacterData& data, int32_t dataId) {
  return IndexOf(data.NonEquipItems(), [&](const CharacterItem& item) { return item.dataId == dataId; });
}

int32_t CharacterInventoryExtension::IndexOfEquipItem(const ICharacterData& data, int32_t dataId) {
  return IndexOf(data.EquipItems(), [&](const CharacterItem& item) { return item.dataId == dataId; });
}

int32_t CharacterInventoryExtension::IndexOfNonEquipItem(const ICharacterData& data, std::string_view id) {
  // Without this test an empty id would match the first record whose own id is empty.
  if (id.empty()) return -1;
  return IndexOf(data.NonEquipItems(), [&](const CharacterItem& item) { return item.id == id; });
}

int32_t CharacterInventoryExtension::IndexOfEquipItem(const ICharacterData& data, std::string_view id) {
  if (id.empty()) return -1;
  return IndexOf(data.EquipItems(), [&](const CharacterItem& item) { return item.id == id; });
}

// Scans from the front while DecreaseAmmos takes from the back, so with several stacks of the type
// this is not the one drawn from first.
int32_t CharacterInventoryExtension::IndexOfAmmoItem(const ICharacterData& data, const AmmoType* ammoType) {
  const IList<CharacterItemPtr>& list = data.NonEquipItems();
  for (size_t i = 0; i < list.Count(); ++i)
    if (IsAmmoOf(list.At(i), ammoType)) return static_cast<int32_t>(i);
  return -1;
}

bool CharacterInventoryExtension::FindItemById(const ICharacterData& data, std::string_view id,
                                               InventoryType& inventoryType, int32_t& itemIndex,
                                               uint8_t& equipWeaponSet, CharacterItemPtr& characterItem) {
  // Set before any return so that the caller reads no stale values. The branches below overwrite
  // only what differs, which is why a hand leaves `itemIndex` alone and the NonEquipItems branch
  // leaves the type alone.
  inventoryType = InventoryType::NonEquipItems;
  itemIndex = -1;
  equipWeaponSet = 0;
  characterItem = nullptr;
  if (id.empty()) return false;
  const IList<EquipWeaponsPtr>& sets = data.SelectableWeaponSets();
  // Set indexes are a byte; sets past 255 cannot be named and are not searched.
  const size_t setCount = std::min<size_t>(sets.Count(), 256);
  for (size_t set = 0; set < setCount; ++set) {
    const EquipWeaponsPtr& weapons = sets.At(set);
    if (!weapons) continue;
    for (const auto& [hand, type] : {std::pair{weapons->rightHand, InventoryType::EquipWeaponRight},
                                     std::pair{weapons->leftHand, InventoryType::EquipWeaponLeft}}) {
      if (hand && !hand->id.empty() && hand->id == id) {
        inventoryType = type;
        equipWeaponSet = static_cast<uint8_t>(set);
        characterItem = hand;
        return true;
      }
    }
  }
  if (const int32_t index = IndexOfNonEquipItem(data, id); index >= 0) {
    itemIndex = index;
    characterItem = data.NonEquipItems().At(static_cast<size_t>(index));
    return true;
  }
  if (const int32_t index = IndexOfEquipItem(data, id); index >= 0) {
    inventoryType = InventoryType::EquipItems;
    itemIndex = index;
    characterItem = data.EquipItems().At(static_cast<size_t>(index));
    return true;
  }
  return false;
}

bool CharacterInventoryExtension::FindItemById(const ICharacterData& data, std::string_view id) {
  // These may start uninitialised because the full overload assigns each of them before its first
  // return.
  InventoryType inventoryType;
  int32_t itemIndex;
  uint8_t equipWeaponSet;
  CharacterItemPtr characterItem;
  return FindItemById(data, id, inventoryType, itemIndex, equipWeaponSet, characterItem);
}

bool CharacterInventoryExtension::IsEquipped(const ICharacterData& data, std::string_view id,
                                             InventoryType& inventoryType, int32_t& itemIndex, uint8_t& equipWeaponSet,
                                             CharacterItemPtr& characterItem) {
  // The output arguments are filled even where the answer is false: an item at index 3 of
  // NonEquipItems gives false with `itemIndex` 3.
  if (!FindItemById(data, id, inventoryType, itemIndex, equipWeaponSet, characterItem)) return false;
  return inventoryType == InventoryType::EquipItems || inventoryType == InventoryType::EquipWeaponRight ||
         inventoryType == InventoryType::EquipWeaponLeft;
}
