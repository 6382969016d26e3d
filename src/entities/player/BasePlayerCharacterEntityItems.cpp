// The player's item requests: use, swap or merge, refine, socket, repair and dismantle.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "definitions/character/RecordList.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/GameInstanceTypes.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/ISkillItem.h"
#include "definitions/items/IUsableItem.h"
#include "definitions/items/ItemTypeFilterExtension.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/damageable/DamageableEntityExtension.h"

namespace Varkendel {

namespace {
using Inventory = CharacterInventoryExtension;

// The sign is tested before the cast to the unsigned type. With 10 slots, 0 to 9 pass while -1 and
// 10 fail; with an empty list no index passes.
bool InRange(int32_t index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

// A slot is empty in three forms: a null pointer, a data id of 0, or an amount of 0 or less. The
// null test must stay first, since the other two dereference the item.
bool IsEmptySlot(const CharacterItemPtr& item) { return !item || item->dataId == 0 || item->amount <= 0; }

// The kinds of item operations that work on one item of a chosen inventory.
enum OperationKind { kRefine = 0, kEnhanceSocket = 1, kRepair = 2 };
}  // namespace

// ---- wrappers -----------------------------------------------------------------------------------

bool BasePlayerCharacterEntity::ValidateRequestUseItem(int16_t index) {
  // The request is checked here before it is sent, using the local view of the inventory.
  // ServerUseItem repeats the slot checks on arrival, because the slot may have changed in
  // between.
  if (!CharacterEntity::CanUseItem()) return false;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  if (now - lastClientActionTime_ < ACTION_DELAY) return false;
  // The time is stored before the slot is looked at, so a request for an empty or locked slot also
  // starts the delay. ValidateRequestUseSkillItem shares this field, so plain items and skill
  // items hold each other back.
  lastClientActionTime_ = now;
  if (!InRange(index, NonEquipItems().Count())) return false;
  const CharacterItemPtr& item = NonEquipItems()[index];
  return item && !item->IsLock() && item->GetUsableItem();
}

bool BasePlayerCharacterEntity::ValidateRequestUseSkillItem(int16_t index, bool isLeftHand) {
  if (!CharacterEntity::CanUseItem()) return false;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  if (now - lastClientActionTime_ < ACTION_DELAY) return false;
  lastClientActionTime_ = now;
  if (!InRange(index, NonEquipItems().Count())) return false;
  const CharacterItemPtr& item = NonEquipItems()[index];
  if (!item || item->IsLock()) return false;
  const ISkillItem* skillItem = item->GetSkillItem();
  // Either step can give null: the item may be no skill item, or it may carry no skill. One test
  // of skill covers both, and skillItem is known to be set after it.
  BaseSkill* skill = skillItem ? skillItem->GetUsingSkill() : nullptr;
  if (!skill) return false;
  GameMessage::Type code = GameMessage::Type::None;
  if (skill->CanUse(this, skillItem->GetUsingSkillLevel(), isLeftHand, code, true)) return true;
  // Only a refusal by the skill itself has a reason to show; the earlier exits leave without a
  // message.
  QueueGameMessage(code);
  return false;
}

bool BasePlayerCharacterEntity::CallServerUseItem(int16_t index) {
  // Validation stands left of the && so that a refused request makes no call. It also stores the
  // action time, so it should run once for each attempt.
  return ValidateRequestUseItem(index) && Call("ServerUseItem", index);
}

bool BasePlayerCharacterEntity::CallServerUseSkillItem(int16_t index, bool isLeftHand) {
  return ValidateRequestUseSkillItem(index, isLeftHand) && Call("ServerUseSkillItem", index, isLeftHand);
}

bool BasePlayerCharacterEntity::CallServerUseSkillItem(int16_t index, bool isLeftHand,
                                                       const Engine::Vector3& aimPosition) {
  return ValidateRequestUseSkillItem(index, isLeftHand) &&
         Call("ServerUseSkillItemWithAimPosition", index, isLeftHand, aimPosition);
}

bool BasePlayerCharacterEntity::CallServerSwapOrMergeItem(int16_t fromIndex, int16_t toIndex) {
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerSwapOrMergeItem", fromIndex, toIndex);
}

bool BasePlayerCharacterEntity::CallServerRefineItem(InventoryType inventoryType, int16_t index) {
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerRefineItem", inventoryType, index);
}

bool BasePlayerCharacterEntity::CallServerEnhanceSocketItem(InventoryType inventoryType, int16_t index,
                                                            int32_t enhancerId) {
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerEnhanceSocketItem", inventoryType, index, enhancerId);
}

bool BasePlayerCharacterEntity::CallServerRepairItem(InventoryType inventoryType, int16_t index) {
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerRepairItem", inventoryType, index);
}

bool BasePlayerCharacterEntity::CallServerRepairEquipItems() {
  return !DamageableEntityExtension::IsDead(*this) && Call("ServerRepairEquipItems");
}

bool BasePlayerCharacterEntity::CallServerDismantleItem(int16_t nonEquipIndex, int16_t amount) {
  // The index is checked here, but the amount is left to ServerDismantleItem, which compares it
  // with the stack.
  if (DamageableEntityExtension::IsDead(*this) || !InRange(nonEquipIndex, NonEquipItems().Count())) return false;
  return Call("ServerDismantleItem", nonEquipIndex, amount);
}

bool BasePlayerCharacterEntity::CallServerDismantleItems(const std::vector<int16_t>& indexes) {
  if (DamageableEntityExtension::IsDead(*this) || indexes.empty()) return false;
  return Call("ServerDismantleItems", indexes);
}

// ---- use ------------------------------------------------------------------------------------------

bool BasePlayerCharacterEntity::PassServerActionDelay() {
  // The server keeps its own time in lastServerUseTime_, apart from the one the request wrappers
  // use. A call that returns true also starts a new delay, so it belongs after the other checks: a
  // use refused earlier then costs the player no waiting time.
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  if (now - lastServerUseTime_ < ACTION_DELAY) return false;
  lastServerUseTime_ = now;
  return true;
}

void BasePlayerCharacterEntity::ServerDropItem(int16_t index, int16_t amount) {
  // Items that a trade holds must stay where they are until it ends. The qualified call below
  // reaches the base class version; without the qualifier this method would call itself.
  if (IsCarriedItemsLockedByTrade()) return;
  CharacterEntity::ServerDropItem(index, amount);
}

void BasePlayerCharacterEntity::ServerUseItem(int16_t index) {
  if (IsCarriedItemsLockedByTrade() || !CharacterEntity::CanUseItem() || !InRange(index, NonEquipItems().Count()))
    return;
  // The pointer is held by value, not as a reference into the list, because UseItem receives the
  // player and may change the inventory while the item is still in use.
  const CharacterItemPtr item = NonEquipItems()[index];
  if (!item || item->IsLock()) return;
  IUsableItem* usable = item->GetUsableItem();
  // PassServerActionDelay is reached only for a usable item, thanks to the order of the ||.
  if (!usable || !PassServerActionDelay()) return;
  usable->UseItem(*this, index, *item);
}

void BasePlayerCharacterEntity::ServerUseSkillItem(int16_t index, bool isLeftHand) {
  UseSkillItem(index, isLeftHand, nullptr);
}

void BasePlayerCharacterEntity::ServerUseSkillItemWithAimPosition(int16_t index, bool isLeftHand,
                                                                  Engine::Vector3 aimPosition) {
  // The address of the parameter is good only until this method returns; UseSkillItem copies the
  // position when it hands it on. The plain form passes null for "no aim position".
  UseSkillItem(index, isLeftHand, &aimPosition);
}

void BasePlayerCharacterEntity::UseSkillItem(int16_t index, bool isLeftHand, const Engine::Vector3* aimPosition) {
  // CanUseSkill is asked on top of CanUseItem, because the item is spent and a skill is played as
  // well.
  if (IsCarriedItemsLockedByTrade() || !CharacterEntity::CanUseItem() || !CanUseSkill() ||
      !InRange(index, NonEquipItems().Count()))
    return;
  const CharacterItemPtr item = NonEquipItems()[index];
  if (!item || item->IsLock()) return;
  const ISkillItem* skillItem = item->GetSkillItem();
  const BaseSkill* skill = skillItem ? skillItem->GetUsingSkill() : nullptr;
  if (!skill) return;
  // The level is read while the item is still in its slot, before the decrease below takes one
  // from the stack.
  const int16_t level = skillItem->GetUsingSkillLevel();
  GameMessage::Type code = GameMessage::Type::None;
  // The delay starts only after the skill has agreed. The code that CanUse fills in is not sent
  // from here.
  if (!skill->CanUse(this, level, isLeftHand, code, true) || !PassServerActionDelay()) return;
  int32_t animationIndex = 0;
  // The animation is chosen before the item is spent, so a skill without a fitting animation costs
  // the player nothing.
  if (!PickSkillAnimation(*skill, isLeftHand, animationIndex)) return;
  // The scroll is spent before the skill plays; a use that cannot take it plays nothing.
  if (!Inventory::DecreaseItemsByIndex(*this, index, 1)) return;
  Inventory::FillEmptySlots(*this, false);
  // A null pointer becomes an empty optional, so both request forms share this one call.
  PlaySkillOnAll(*skill, level, isLeftHand, animationIndex,
                 aimPosition ? std::optional<Engine::Vector3>(*aimPosition) : std::nullopt);
}

// ---- swap or merge ----------------------------------------------------------------------------------

void BasePlayerCharacterEntity::ServerSwapOrMergeItem(int16_t fromIndex, int16_t toIndex) {
  const size_t count = NonEquipItems().Count();
  if (IsCarriedItemsLockedByTrade() || !CanDoActions() || !InRange(fromIndex, count) || !InRange(toIndex, count) ||
      fromIndex == toIndex)
    return;
  // Both pointers are copies. The swap at the end needs the old source after the first Set has
  // already replaced it in the list.
  CharacterItemPtr source = NonEquipItems()[fromIndex];
  CharacterItemPtr target = NonEquipItems()[toIndex];
  if (!source || !target) return;
  // Two empty slots share the data id 0, which is why 0 is excluded from merging. If either stack
  // is full, the two are swapped instead.
  if (source->dataId == target->dataId && source->dataId != 0 && !source->IsFull() && !target->IsFull()) {
    const int32_t maxStack = target->GetMaxStack();
    // The sum is taken in 32 bits, since two 16-bit amounts can exceed 32767 together.
    const int32_t sum = static_cast<int32_t>(source->amount) + target->amount;
    CharacterItemPtr merged = target->Clone();
    // Everything fits on the target. With a maximum of 20, a source of 5 and a target of 10, the
    // target becomes 15 and the source slot is given up.
    if (maxStack >= sum) {
      merged->amount = static_cast<int16_t>(sum);
      // The target is stored before the source is removed. RemoveAt moves later entries down by
      // one: merging slot 1 into slot 3 in the other order would write to the wrong place.
      NonEquipItems().Set(static_cast<size_t>(toIndex), merged);
      // With limited slots the list keeps its length and the source becomes an empty slot;
      // otherwise the entry is taken out.
      if (Inventory::IsLimitInventorySlot())
        NonEquipItems().Set(static_cast<size_t>(fromIndex), CharacterItem::CreateEmptySlot());
      else NonEquipItems().RemoveAt(static_cast<size_t>(fromIndex));
      Inventory::FillEmptySlots(*this, false);
      return;
    }
    CharacterItemPtr rest = source->Clone();
    // The target is filled up and the remainder stays in the source slot. With a maximum of 20, a
    // source of 15 and a target of 10, the sum 25 leaves 20 in the target and 5 in the source.
    merged->amount = static_cast<int16_t>(maxStack);
    rest->amount = static_cast<int16_t>(sum - maxStack);
    NonEquipItems().Set(static_cast<size_t>(fromIndex), rest);
    NonEquipItems().Set(static_cast<size_t>(toIndex), merged);
    return;
  }
  // Different or full items, or an empty slot on one side, trade places as whole entries.
  NonEquipItems().Set(static_cast<size_t>(fromIndex), target);
  NonEquipItems().Set(static_cast<size_t>(toIndex), source);
}

// ---- refine, socket, repair -------------------------------------------------------------------------

bool BasePlayerCharacterEntity::RefineOrRepairOrEnhance(int kind, InventoryType inventoryType, int16_t index,
                                                        int32_t enhancerId, GameMessage::Type& code) {
  // The return value tells whether an operation was tried, not whether it worked; the outcome is
  // in code. False means a bad index or an inventory type that is not handled, and the callers
  // then send no message.
  switch (inventoryType) {
    case InventoryType::NonEquipItems:
      if (!InRange(index, NonEquipItems().Count())) return false;
      // A kind other than kRefine or kEnhanceSocket ends up as a repair, here and in the other
      // cases, so a new kind needs a branch in each of them.
      if (kind == kRefine) BaseItem::RefineNonEquipItem(*this, index, code);
      else if (kind == kEnhanceSocket) BaseItem::EnhanceSocketNonEquipItem(*this, index, enhancerId, code);
      else BaseItem::RepairNonEquipItem(*this, index, code);
      return true;
    case InventoryType::EquipItems:
      if (!InRange(index, EquipItems().Count())) return false;
      if (kind == kRefine) BaseItem::RefineEquipItem(*this, index, code);
      else if (kind == kEnhanceSocket) BaseItem::EnhanceSocketEquipItem(*this, index, enhancerId, code);
      else BaseItem::RepairEquipItem(*this, index, code);
      return true;
    case InventoryType::EquipWeaponRight:
      // The hand slots hold one item each, so index is neither checked nor used here.
      if (kind == kRefine) BaseItem::RefineRightHandItem(*this, code);
      else if (kind == kEnhanceSocket) BaseItem::EnhanceSocketRightHandItem(*this, enhancerId, code);
      else BaseItem::RepairRightHandItem(*this, code);
      return true;
    case InventoryType::EquipWeaponLeft:
      if (kind == kRefine) BaseItem::RefineLeftHandItem(*this, code);
      else if (kind == kEnhanceSocket) BaseItem::EnhanceSocketLeftHandItem(*this, enhancerId, code);
      else BaseItem::RepairLeftHandItem(*this, code);
      return true;
    default: return false;
  }
}

void BasePlayerCharacterEntity::SendItemOperationCode(GameMessage::Type code) {
  // A socket that took its enhancer has no notice.
  if (code == GameMessage::Type::None || code == GameMessage::Type::EnhanceSocketSuccess) return;
  SendServerGameMessage(code);
}

void BasePlayerCharacterEntity::ServerRefineItem(InventoryType inventoryType, int16_t index) {
  if (DamageableEntityExtension::IsDead(*this)) return;
  GameMessage::Type code = GameMessage::Type::None;
  // The enhancer id has no meaning for a refinement, and 0 fills its place; only the socket branch
  // reads it.
  if (RefineOrRepairOrEnhance(kRefine, inventoryType, index, 0, code)) SendItemOperationCode(code);
}

void BasePlayerCharacterEntity::ServerEnhanceSocketItem(InventoryType inventoryType, int16_t index,
                                                        int32_t enhancerId) {
  if (DamageableEntityExtension::IsDead(*this)) return;
  GameMessage::Type code = GameMessage::Type::None;
  if (RefineOrRepairOrEnhance(kEnhanceSocket, inventoryType, index, enhancerId, code)) SendItemOperationCode(code);
}

void BasePlayerCharacterEntity::ServerRepairItem(InventoryType inventoryType, int16_t index) {
  if (DamageableEntityExtension::IsDead(*this)) return;
  GameMessage::Type code = GameMessage::Type::None;
  if (RefineOrRepairOrEnhance(kRepair, inventoryType, index, 0, code)) SendItemOperationCode(code);
}

void BasePlayerCharacterEntity::ServerRepairEquipItems() {
  if (DamageableEntityExtension::IsDead(*this)) return;
  bool repaired = false;
  GameMessage::Type code = GameMessage::Type::None;
  // The |= evaluates its right side each time, so one successful repair does not keep the
  // following ones from running, as || would.
  repaired |= BaseItem::RepairRightHandItem(*this, code);
  repaired |= BaseItem::RepairLeftHandItem(*this, code);
  for (size_t i = 0; i < EquipItems().Count(); ++i)
    repaired |= BaseItem::RepairEquipItem(*this, static_cast<int32_t>(i), code);
  // One message sums up the whole run: a single repaired item is enough for success. The code
  // filled in by the single repairs is not read.
  SendServerGameMessage(repaired ? GameMessage::Type::RepairSuccess : GameMessage::Type::CannotRepair);
}

// ---- dismantle --------------------------------------------------------------------------------------

void BasePlayerCharacterEntity::ServerDismantleItem(int16_t index, int16_t amount) {
  if (IsCarriedItemsLockedByTrade() || DamageableEntityExtension::IsDead(*this) ||
      !InRange(index, NonEquipItems().Count()))
    return;
  const CharacterItemPtr item = NonEquipItems()[index];
  // The amount must lie between 1 and the size of the stack. For a stack of 5, requests for 0 and
  // 6 both end here.
  if (IsEmptySlot(item) || amount < 1 || amount > item->amount) return;
  const GameInstance* instance = CurrentGameInstance();
  if (!instance || !ItemTypeFilterExtension::Filter(instance->dismantleFilter, item)) return;
  const BaseItem* definition = item->GetItem();
  if (!definition) return;

  // Worked on copies of the stacks, so a refusal leaves the real ones untouched.
  std::vector<CharacterItemPtr> copies;
  copies.reserve(NonEquipItems().Count());
  for (size_t i = 0; i < NonEquipItems().Count(); ++i) {
    const CharacterItemPtr& entry = NonEquipItems()[i];
    // Null entries are copied as null, so positions in the copy match the real list and index
    // means the same slot in both.
    copies.push_back(entry ? entry->Clone() : nullptr);
  }
  PlainList<CharacterItemPtr> scratch(std::move(copies));
  const bool limitSlots = Inventory::IsLimitInventorySlot();
  // The trial run takes the items out of the copies first, so the space test below sees the slots
  // as they would be after the removal.
  if (!Inventory::DecreaseItemsByIndex(scratch, index, amount, limitSlots)) {
    SendServerGameMessage(GameMessage::Type::NotEnoughItems);
    return;
  }
  const std::vector<ItemAmount> returned = BaseItem::GetDismantleReturnItems(*item, amount);
  const CharacterDataCache* cache = CharacterDataCacheManager::GetCaches(this);
  const float weightLimit = cache ? cache->LimitItemWeight() : 0;
  const float totalWeight = cache ? cache->TotalItemWeight() : 0;
  const int16_t slotLimit = cache ? cache->LimitItemSlot() : 0;
  if (Inventory::IncreasingItemsWillOverwhelming(scratch, &returned, true, weightLimit, totalWeight, limitSlots,
                                                 slotLimit)) {
    SendServerGameMessage(GameMessage::Type::CannotCarryAnymore);
    return;
  }
  // The gold in 64 bits: a sum beyond what the purse holds is refused before anything changes.
  const int64_t newGold =
      static_cast<int64_t>(Gold()) + static_cast<int64_t>(amount) * definition->GetDismantleReturnGold();
  if (newGold > std::numeric_limits<int32_t>::max() || newGold < std::numeric_limits<int32_t>::min()) return;
  SetGold(static_cast<int32_t>(newGold));
  // The real list now goes through the steps tried above, in the same order: first the removal,
  // then the returned items. The slots are tidied last, when index is no longer needed.
  Inventory::DecreaseItemsByIndex(*this, index, amount);
  Inventory::IncreaseItems(*this, returned);
  Inventory::FillEmptySlots(*this, true);
}

void BasePlayerCharacterEntity::ServerDismantleItems(std::vector<int16_t> indexes) {
  if (IsCarriedItemsLockedByTrade() || DamageableEntityExtension::IsDead(*this)) return;
  // The set drops repeated indexes and sorts them, and the reverse walk starts at the highest. For
  // 5, 2, 9, 5 the order is 9, 5, 2, so removing slot 9 leaves slots 5 and 2 where they were.
  const std::set<int16_t> distinct(indexes.begin(), indexes.end());
  for (auto it = distinct.rbegin(); it != distinct.rend(); ++it) {
    const int16_t index = *it;
    // The range is tested in each round, because the rounds before may have changed the number of
    // slots.
    if (!InRange(index, NonEquipItems().Count())) continue;
    const CharacterItemPtr& item = NonEquipItems()[index];
    if (IsEmptySlot(item)) continue;
    // Each stack goes through the full set of checks on its own, so one refusal does not stop the
    // rest. The amount is copied into the argument before the call changes the list behind the
    // reference.
    ServerDismantleItem(index, item->amount);
  }
}

}  // namespace Varkendel
