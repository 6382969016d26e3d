/*
 * Turns an item card dropped on a screen target into an action of that card or an item request.
 * OnDrop runs the checks shared by the targets and passes the drag to the target's Act. The plain
 * targets then call a click action of the dragged card, while the card targets weigh the dragged
 * card against the card they sit on and send the request themselves. The drag's isDropped flag
 * links the targets: once one has set it, the others ignore that drag.
 */
#include "screens/items/ItemDropHandlers.h"

#include "base/records/GameMessage.h"
#include "definitions/items/IArmorItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "net/BaseGameNetworkManager.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemDragHandler.h"

namespace Varkendel {
namespace {

const Engine::Logger kLog("ItemDropHandlers");
using Source = UICharacterItemDragHandler::SourceLocation;

// Worn items pass as well as carried ones, so both can be dropped on the trade, refine, sell and
// storage targets; a card dragged from storage does not.
bool FromInventoryOrEquipment(const UICharacterItemDragHandler& drag) {
  return drag.sourceLocation == Source::NonEquipItems || drag.sourceLocation == Source::EquipItems;
}

}  // namespace

Engine::RectTransform* ItemDropTarget::DropRect() {
  // Looked up on first use and kept; while none is found, each drop searches again.
  if (!dropRect_) dropRect_ = GetGameObject().GetComponent<Engine::RectTransform>();
  return dropRect_.Get();
}

void ItemDropTarget::OnDrop(Engine::PointerEventData& e) {
  if (!Ready()) return;
  Engine::RectTransform* rect = DropRect();
  // A drop outside the rectangle leaves isDropped untouched, so another target can still take the
  // drag.
  if (!rect || !Engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, e.position)) return;
  Engine::GameObject* dragged = e.pointerDrag.Get();
  auto* handler = dragged ? dragged->GetComponent<UIDragHandler>() : nullptr;
  if (!handler || handler->isDropped) return;
  // Set before the type test and before Act, so the drag counts as taken even when Act then does
  // nothing, as with a storage card dropped on the sell target.
  if (MarksDrop()) handler->isDropped = true;
  if (auto* itemDrag = dynamic_cast<UICharacterItemDragHandler*>(handler)) Act(*itemDrag);
}

// Only carried items react, not worn ones. The flag stays clear here, so this target never claims
// the drag from another.
void DropItemDropHandler::Act(UICharacterItemDragHandler& drag) {
  UICharacterItem* card = drag.uiCharacterItem.Get();
  if (card && drag.sourceLocation == Source::NonEquipItems) card->OnClickDrop();
}

void UIDealingItemDropHandler::Act(UICharacterItemDragHandler& drag) {
  if (UICharacterItem* card = drag.uiCharacterItem.Get(); card && FromInventoryOrEquipment(drag))
    card->OnClickSetDealingItem();
}

void UIRefineItemDropHandler::Act(UICharacterItemDragHandler& drag) {
  if (UICharacterItem* card = drag.uiCharacterItem.Get(); card && FromInventoryOrEquipment(drag))
    card->OnClickSetRefineItem();
}

void UISellItemDropHandler::Act(UICharacterItemDragHandler& drag) {
  if (UICharacterItem* card = drag.uiCharacterItem.Get(); card && FromInventoryOrEquipment(drag)) card->OnClickSell();
}

void UIStorageDropHandler::Act(UICharacterItemDragHandler& drag) {
  if (UICharacterItem* card = drag.uiCharacterItem.Get(); card && FromInventoryOrEquipment(drag))
    card->OnClickMoveToStorage();
}

void CardDropTarget::Start() {
  // A card set by the layout wins over the one on this object.
  if (!uiCharacterItem) uiCharacterItem = GetGameObject().GetComponent<UICharacterItem>();
}

// OnDrop asks this first, so a target without its card logs the warning even for a drop that
// missed its rectangle.
bool CardDropTarget::Ready() {
  if (uiCharacterItem) return true;
  kLog.Warning(WarningWithoutCard());
  return false;
}

void CardDropTarget::EquipIntoSlot(UICharacterItem& dragged, UICharacterItem& slot) {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  if (!slot.IsSetupAsEquipSlot() || !controller || !controller->OwningCharacterData()) return;
  bool fits = false;
  switch (slot.InventoryType()) {
    case InventoryType::EquipItems: {
      const IArmorItem* armor = dragged.ArmorItem();
      // An item that is no armour yields null here and fails the test, so a weapon dropped on an
      // armour slot ends in the mismatch message.
      fits = armor && armor->GetEquipPosition() == slot.EquipPosition();
      break;
    }
    case InventoryType::EquipWeaponRight:
    // Both hands accept the same cards; the slot's inventory type in the request tells them apart.
    case InventoryType::EquipWeaponLeft: fits = dragged.WeaponItem() || dragged.ShieldItem(); break;
    // A slot of another inventory type leaves silently, before the mismatch message.
    default: return;
  }
  if (!fits) {
    if (BaseGameNetworkManager* network = BaseGameNetworkManager::Instance())
      network->ClientReceiveGameMessage(GameMessage::Type::CannotEquip);
    return;
  }
  IItemRequests::Owning().RequestEquipItem(static_cast<int16_t>(dragged.IndexOfData()), slot.InventoryType(),
                                           slot.EquipSlotIndex());
}

const char* UIEquipItemSlotDropHandler::WarningWithoutCard() const {
  return "[UIEquipItemSlotDropHandler] `uicharacterItem` is empty";
}

void UIEquipItemSlotDropHandler::Act(UICharacterItemDragHandler& drag) {
  UICharacterItem* dragged = drag.uiCharacterItem.Get();
  UICharacterItem* slot = uiCharacterItem.Get();
  if (dragged && slot && drag.sourceLocation == Source::NonEquipItems) EquipIntoSlot(*dragged, *slot);
}

const char* UICharacterItemDropHandler::WarningWithoutCard() const {
  return "[UICharacterItemDropHandler] `uicharacterItem` is empty";
}

void UICharacterItemDropHandler::Act(UICharacterItemDragHandler& drag) {
  UICharacterItem* dragged = drag.uiCharacterItem.Get();
  UICharacterItem* target = uiCharacterItem.Get();
  // A card dropped on itself ends here with isDropped still clear, instead of asking to swap a
  // slot with itself.
  if (!dragged || !target || dragged == target) return;
  const auto from = static_cast<int16_t>(dragged->IndexOfData());
  const auto to = static_cast<int16_t>(target->IndexOfData());
  // Moves to and from storage take the full stack: 5 pieces at inventory index 3 dropped on
  // storage index 7 send MoveItemToStorage(3, 5, 7). Swaps send just the two indexes.
  const int16_t whole = dragged->StackAmount();
  IItemRequests& requests = IItemRequests::Owning();
  if (drag.sourceLocation == Source::NonEquipItems) {
    // Marked by hand because MarksDrop is false here, so a card from any other source, such as a
    // worn one, leaves the flag clear.
    drag.isDropped = true;
    switch (target->InventoryType()) {
      case InventoryType::EquipItems:
      case InventoryType::EquipWeaponRight:
      case InventoryType::EquipWeaponLeft: EquipIntoSlot(*dragged, *target); break;
      case InventoryType::StorageItems: requests.MoveItemToStorage(from, whole, to); break;
      case InventoryType::NonEquipItems: requests.SwapOrMergeItem(from, to); break;
    }
  } else if (drag.sourceLocation == Source::StorageItems) {
    drag.isDropped = true;
    // A stored item cannot go straight into an equipment slot: that drop is taken, but no request
    // is sent.
    if (target->InventoryType() == InventoryType::StorageItems) requests.SwapOrMergeStorageItem(from, to);
    else if (target->InventoryType() == InventoryType::NonEquipItems) requests.MoveItemFromStorage(from, whole, to);
  }
}

}  // namespace Varkendel
