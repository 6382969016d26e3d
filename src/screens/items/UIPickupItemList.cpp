/*
 * Lists dropped items as cards and sends requests to pick up the selected one or all those nearby.
 * The caller supplies the drops through UpdateData, which refills the rows and restores the
 * selection by record id. The buttons bound in Awake and, if pickUpOnSelect is set, the selection
 * itself lead to the same request code. Nothing is taken off the list here: it changes only with
 * the next UpdateData.
 */
#include "screens/items/UIPickupItemList.h"

#include <charconv>
#include <string>

#include "base/utils/GenericUtils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/ItemListCache.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "ui/kit/UIList.h"

namespace Varkendel {

UICharacterItemSelectionManager* UIPickupItemList::CacheItemSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UICharacterItemSelectionManager>(&GetGameObject());
  // Set on each call, so the mode is right even when the list is filled before OnEnable has run.
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

UIList* UIPickupItemList::CacheItemList() {
  // The manager fills the list while it is still hidden, before this window's Awake: the rows'
  // parent is found here, ahead of the first rebuild, or the pooled rows would have none.
  BindItemCardContainer(GetGameObject(), uiCharacterItemContainer);
  return CacheItemCardList(GetGameObject(), cacheItemList_, uiCharacterItemPrefab, uiCharacterItemContainer);
}

void UIPickupItemList::Awake() {
  UiPanelBase::Awake();
  // The parts the layout left unset: the rows' parent and the buttons "PickUp" and "PickUpAll".
  Engine::GameObject& self = GetGameObject();
  BindItemCardContainer(self, uiCharacterItemContainer);
  // Ties a named child's button to a member function. A missing child or one without a button is
  // skipped, and the click does nothing once this window is gone.
  const auto bind = [this, &self](const char* name, void (UIPickupItemList::*action)()) {
    Engine::GameObject* child = NamedChildren::Find(self, name);
    if (auto* button = child ? child->GetComponent<Engine::Button>() : nullptr)
      button->onClick.Add([ref = Engine::Ref<UIPickupItemList>(this), action] {
        if (UIPickupItemList* list = ref.Get()) (list->*action)();
      });
  };
  bind("PickUp", &UIPickupItemList::OnClickPickUpSelectedItem);
  bind("PickUpAll", &UIPickupItemList::OnClickPickupNearbyItems);
}

void UIPickupItemList::OnEnable() {
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  // Removing the previous handler keeps a window enabled twice from sending two pickup requests
  // for one selection.
  manager->eventOnSelect.Remove(selectHandle_);
  selectHandle_ = manager->eventOnSelect.Add([this](UICharacterItem* ui) { OnSelectCharacterItem(ui); });
}

void UIPickupItemList::UpdateData(const std::vector<std::shared_ptr<CharacterItem>>& droppedItems) {
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  // Saved before the rows are reused, since the same drop may sit in a different row after the
  // refill.
  const std::string selectedId = ClearKeepingSelectedId(*manager);
  CacheItemList()->Generate<std::shared_ptr<CharacterItem>>(
      droppedItems, FilterCategory::None,
      [manager, &selectedId](int32_t, const std::shared_ptr<CharacterItem>& record, Engine::GameObject* row) {
        UICharacterItem* card = row ? row->GetComponent<UICharacterItem>() : nullptr;
        if (!card) return;
        // A drop is in no character's inventory, so the card gets no character and -1 as its
        // index.
        card->Setup(UICharacterItemData(record, InventoryType::NonEquipItems), nullptr, -1);
        card->Show();
        // The manager has to know the card before the click below selects it.
        manager->Add(card);
        if (!selectedId.empty() && record && record->id == selectedId) card->OnClickSelect();
      });
}

void UIPickupItemList::OnSelectCharacterItem(UICharacterItem* ui) {
  if (!ui) return;
  // An empty slot drops the selection and returns before the pickup check, so it never leads to a
  // request.
  if (ui->IsEmptySlot()) {
    CacheItemSelectionManager()->DeselectSelectedUI();
    return;
  }
  if (pickUpOnSelect) OnClickPickUpSelectedItem();
}

void UIPickupItemList::OnClickPickUpSelectedItem() {
  UICharacterItem* selected = CacheItemSelectionManager()->SelectedUI();
  const CharacterItem* record = selected ? selected->GetCharacterItem() : nullptr;
  // With nothing selected, or a record without an id, the click does nothing.
  if (!record || record->id.empty()) return;
  // For drops, the record's id is the object id in decimal. "42" gives 42; "42a" stops before the
  // end and "4294967296" does not fit 32 bits, so both return without a request.
  uint32_t objectId = 0;
  const char* begin = record->id.data();
  const char* end = begin + record->id.size();
  // An id that is not a whole object id names no drop.
  if (auto [ptr, ec] = std::from_chars(begin, end, objectId); ec != std::errc() || ptr != end) return;
  IItemRequests::Owning().PickupItem(objectId);
}

// Needs no selection and sends no ids: which items count as nearby is not decided here.
void UIPickupItemList::OnClickPickupNearbyItems() { IItemRequests::Owning().PickupNearbyItems(); }

}  // namespace Varkendel
