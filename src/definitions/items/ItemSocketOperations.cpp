/*
 * Puts socket enhancers into equipment stacks and works out what dismantling a stack returns. The
 * four enhance entries pick a place and share one routine, which checks for a free socket, then
 * the enhancer's kind, then the carried count, before it changes the stack and takes one enhancer.
 * Dismantling only computes a list: it neither removes the stack nor adds the returned items.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/items/ItemRuleCalls.h"
#include "definitions/items/ItemStackPlace.h"

using Code = GameMessage::Type;

namespace {

bool EnhanceSocketItem(IPlayerCharacterData& character, const ItemStackPlace& place, int32_t enhancerId, Code& code) {
  code = Code::CannotEnhanceSocket;
  const CharacterItemPtr& stack = place.stack;
  if (CharacterRelatesDataExtension::IsEmptySlot(stack) || !stack->GetEquipmentItem()) return false;
  const uint8_t maxSocket = ItemRuleCalls::GetItemMaxSocket(character, *stack);
  // With a maximum of 2, a stack holding 2 enhancers is full; a maximum of 0 means the item takes
  // no enhancers.
  if (maxSocket == 0 || stack->sockets.size() >= maxSocket) {
    code = Code::NoEmptySocket;
    return false;
  }
  BaseItem* enhancer = nullptr;
  // An unknown id or an item of another kind keeps the CannotEnhanceSocket code set at the top.
  if (!Varkendel::GameInstance::Items().TryGetValue(enhancerId, enhancer) || !ItemExtension::IsSocketEnhancer(enhancer))
    return false;
  if (CharacterInventoryExtension::CountNonEquipItems(&character, enhancerId) <= 0) {
    code = Code::NotEnoughSocketEnchaner;
    return false;
  }
  stack->sockets.push_back(enhancerId);
  // Written back before the enhancer is taken, since using up its last unit may move entries in
  // the list the place indexes.
  place.writeBack();
  CharacterInventoryExtension::DecreaseItems(character, enhancerId, 1,
                                             CharacterInventoryExtension::IsLimitInventorySlot());
  CharacterInventoryExtension::FillEmptySlots(character, false);
  code = Code::EnhanceSocketSuccess;
  return true;
}

}  // namespace

bool BaseItem::EnhanceSocketRightHandItem(IPlayerCharacterData& character, int32_t enhancerId, Code& code) {
  return EnhanceSocketItem(character, ItemStackPlace::RightHand(character), enhancerId, code);
}

bool BaseItem::EnhanceSocketLeftHandItem(IPlayerCharacterData& character, int32_t enhancerId, Code& code) {
  return EnhanceSocketItem(character, ItemStackPlace::LeftHand(character), enhancerId, code);
}

bool BaseItem::EnhanceSocketEquipItem(IPlayerCharacterData& character, int32_t index, int32_t enhancerId, Code& code) {
  return EnhanceSocketItem(character, ItemStackPlace::EquipItem(character, index), enhancerId, code);
}

bool BaseItem::EnhanceSocketNonEquipItem(IPlayerCharacterData& character, int32_t index, int32_t enhancerId,
                                         Code& code) {
  return EnhanceSocketItem(character, ItemStackPlace::NonEquipItem(character, index), enhancerId, code);
}

std::vector<ItemAmount> BaseItem::GetDismantleReturnItems(const CharacterItem& dismantlingItem, int16_t amount) {
  std::vector<ItemAmount> result;
  if (amount == 0 || CharacterRelatesDataExtension::IsEmptySlot(&dismantlingItem)) return result;
  // A negative count stands for the whole stack.
  if (amount < 0 || amount > dismantlingItem.amount) amount = dismantlingItem.amount;
  const BaseItem* item = dismantlingItem.GetItem();
  for (const ItemAmount& entry : item->dismantleReturnItems) {
    // An entry without an item or with no units gives nothing back.
    if (!entry.item || entry.amount < 1) continue;
    // Worked wide: a large stack of a generous item must not wrap to a negative count.
    const int32_t total = int32_t{amount} * int32_t{entry.amount};
    // 200 units returning 300 each make 60000, which is stored as 32767.
    result.push_back(
        ItemAmount{entry.item, static_cast<int16_t>(std::min<int32_t>(total, std::numeric_limits<int16_t>::max()))});
  }
  // One unit comes back per socketed id, not multiplied by the amount, and ids are not merged, so
  // the same enhancer in two sockets gives two entries. An id with no item record is skipped.
  for (int32_t socketId : dismantlingItem.sockets) {
    BaseItem* socketItem = nullptr;
    if (Varkendel::GameInstance::Items().TryGetValue(socketId, socketItem) && socketItem)
      result.push_back(ItemAmount{socketItem, 1});
  }
  return result;
}
