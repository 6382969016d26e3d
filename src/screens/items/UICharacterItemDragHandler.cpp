/*
 * Turns a drag that no drop target took into an action that depends on where the card came from. A
 * Setup call first records the source together with its card or hotkey id; CanDrag then decides
 * whether there is anything to drag, and OnEndDrag asks it again before acting.
 */
#include "screens/items/UICharacterItemDragHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/UICharacterItem.h"

namespace Varkendel {

void UICharacterItemDragHandler::SetupForNonEquipItems(UICharacterItem* card) {
  sourceLocation = SourceLocation::NonEquipItems;
  uiCharacterItem = card;
}

void UICharacterItemDragHandler::SetupForEquipItems(UICharacterItem* card) {
  sourceLocation = SourceLocation::EquipItems;
  uiCharacterItem = card;
}

void UICharacterItemDragHandler::SetupForStorageItems(UICharacterItem* card) {
  sourceLocation = SourceLocation::StorageItems;
  uiCharacterItem = card;
}

void UICharacterItemDragHandler::SetupForHotkey(const std::string& slotHotkeyId) {
  sourceLocation = SourceLocation::Hotkey;
  hotkeyId = slotHotkeyId;
  hasHotkey = true;
}

UICharacterItem* UICharacterItemDragHandler::CacheUI() {
  if (!cacheUI_) cacheUI_ = GetGameObject().GetComponent<UICharacterItem>();
  return cacheUI_.Get();
}

void UICharacterItemDragHandler::Start() {
  UIDragHandler::Start();
  // The whole card follows the pointer, not only the handler's own object.
  if (UICharacterItem* card = CacheUI()) rootTransform = &card->CacheRoot().GetTransform();
}

// A hotkey drag needs only its id. Other sources need a living card with a real item and an index
// of 0 or more; the cleared slots of UIEquipItems carry index -1 and so cannot be dragged.
bool UICharacterItemDragHandler::CanDrag() const {
  if (sourceLocation == SourceLocation::Hotkey) return hasHotkey;
  const UICharacterItem* card = uiCharacterItem.Get();
  return card && card->IndexOfData() >= 0 && !card->IsEmptySlot();
}

void UICharacterItemDragHandler::OnEndDrag(Engine::PointerEventData& e) {
  UIDragHandler::OnEndDrag(e);
  // The slot may have been emptied during the drag, so CanDrag is asked again; for card sources it
  // also guarantees that the card used below is not null.
  if (isDropped || !CanDrag()) return;
  UICharacterItem* card = uiCharacterItem.Get();
  switch (sourceLocation) {
    case SourceLocation::NonEquipItems:
      if (!Engine::EventSystem::Of(GetWorld()).IsPointerOverGameObject(e.position)) card->OnClickDrop();
      break;
    case SourceLocation::EquipItems:
      if (Engine::EventSystem::Of(GetWorld()).IsPointerOverGameObject(e.position)) card->OnClickUnEquip();
      break;
    case SourceLocation::StorageItems: card->OnClickMoveFromStorage(); break;
    case SourceLocation::Hotkey: IItemRequests::Owning().UnAssignHotkey(hotkeyId); break;
  }
}

}  // namespace Varkendel
