/*
 * Lists the owning character's non-equipped items as cards and shows the selected one in a detail
 * card. OnEnable attaches the selection and dialog handlers, draws the list and subscribes to the
 * character's item changes, each of which rebuilds the list. A rebuild refills pooled rows,
 * registers the visible cards with the selection manager and selects the former card again by id.
 * Selection and detail card follow each other in both directions: deselecting hides the card, and
 * closing the card deselects. HideDetail breaks that loop by taking the close handler off while it
 * hides.
 */
#include "screens/items/UINonEquipItems.h"

#include <algorithm>
#include <string>

#include "base/utils/GenericUtils.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/items/BaseItem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "screens/items/ItemListCache.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemDragHandler.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "ui/kit/UIList.h"

namespace Varkendel {

UICharacterItemSelectionManager* UINonEquipItems::CacheItemSelectionManager() {
  return GenericUtils::GetOrAddComponent<UICharacterItemSelectionManager>(&GetGameObject());
}

UIList* UINonEquipItems::CacheItemList() {
  return CacheItemCardList(GetGameObject(), cacheItemList_, uiCharacterItemPrefab, uiCharacterItemContainer);
}

void UINonEquipItems::Awake() {
  UiPanelBase::Awake();
  // The parts the layout left unset: the rows' parent, the detail card "Dialog" and the button
  // "Close".
  BindItemCardContainer(GetGameObject(), uiCharacterItemContainer);
  NamedChildren::Bind(uiItemDialog, GetGameObject(), "Dialog");
  if (Engine::GameObject* close = NamedChildren::Find(GetGameObject(), "Close"))
    if (auto* button = close->GetComponent<Engine::Button>())
      button->onClick.Add([self = Engine::Ref<UINonEquipItems>(this)] {
        if (UINonEquipItems* window = self.Get()) window->Hide();
      });
}

void UINonEquipItems::OnEnable() {
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  manager->selectionMode = UISelectionMode::SelectSingle;
  // Set together with the manager's mode, so that the next Update does not take this for a change
  // and clear the selection.
  dirtySelectionMode_ = UISelectionMode::SelectSingle;
  // Handlers from an earlier enabling are removed first, so that enabling again does not handle
  // one selection twice.
  manager->eventOnSelect.Remove(selectHandle_);
  manager->eventOnDeselect.Remove(deselectHandle_);
  selectHandle_ = manager->eventOnSelect.Add([this](UICharacterItem* ui) { OnSelectCharacterItem(ui); });
  deselectHandle_ = manager->eventOnDeselect.Add([this](UICharacterItem* ui) { OnDeselectCharacterItem(ui); });
  if (UICharacterItem* dialog = uiItemDialog.Get()) {
    dialog->OnCloseCallback.Remove(dialogHideHandle_);
    dialogHideHandle_ = dialog->OnCloseCallback.Add([this] { OnItemDialogHide(); });
  }
  UpdateOwningCharacterData();
  Subscribe();
}

void UINonEquipItems::OnDisable() {
  if (UICharacterItem* dialog = uiItemDialog.Get()) dialog->OnCloseCallback.Remove(dialogHideHandle_);
  dialogHideHandle_ = 0;
  // Deselecting may reach HideDetail, which puts the dialog's close handler back and stores its
  // new handle. OnEnable removes that handle before adding another.
  CacheItemSelectionManager()->DeselectSelectedUI();
  Unsubscribe();
}

void UINonEquipItems::Subscribe() {
  // Dropping the old subscription first keeps it to one at a time, and also moves it over when the
  // owning character has changed.
  Unsubscribe();
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* owning = controller ? controller->OwningCharacter() : nullptr;
  if (!owning) return;
  subscribed_ = owning;
  itemsHandle_ =
      owning->onNonEquipItemsOperation.Add([self = Engine::Ref<UINonEquipItems>(this)](Engine::SyncListOp, int32_t) {
        if (UINonEquipItems* window = self.Get()) window->UpdateOwningCharacterData();
      });
}

void UINonEquipItems::Unsubscribe() {
  // The handle belongs to the entity it was obtained from, so it is removed there and not from
  // whichever character is owned now.
  if (CharacterEntity* entity = subscribed_.Get()) entity->onNonEquipItemsOperation.Remove(itemsHandle_);
  subscribed_ = nullptr;
  itemsHandle_ = 0;
}

void UINonEquipItems::UpdateOwningCharacterData() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  // Without an owning character the list stays as it is. Only a direct UpdateData call with null
  // hides the rows.
  if (const ICharacterData* owning = controller ? controller->OwningCharacterData() : nullptr) UpdateData(owning);
}

void UINonEquipItems::UpdateData(const ICharacterData* character) {
  character_ = character;
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  // The selected id has to be taken before the rows are refilled, because a card may hold another
  // item afterwards.
  const std::string selectedId = ClearKeepingSelectedId(*manager);
  if (!character) {
    CacheItemList()->HideAll();
    return;
  }
  const std::vector<CharacterItemPtr> items = character->NonEquipItems().ToVector();
  CacheItemList()->Generate<CharacterItemPtr>(
      items, filterCategory,
      [this, manager, &selectedId](int32_t index, const CharacterItemPtr& record, Engine::GameObject* row) {
        if (!row) return;
        const RowParts& parts = PartsOf(static_cast<size_t>(index), *row);
        UICharacterItem* card = parts.card.Get();
        if (!card) return;
        const BaseItem* item = record ? record->GetItem() : nullptr;
        // The list builder reuses pooled rows whatever the element, so the category is checked here.
        if (!item || item->filterCategory != filterCategory ||
            (!filterItemTypes.empty() &&
             std::find(filterItemTypes.begin(), filterItemTypes.end(), item->GetItemType()) == filterItemTypes.end())) {
          HideSubView(card);
          return;
        }
        card->Setup(UICharacterItemData(record, InventoryType::NonEquipItems), character_, index);
        card->Show();
        if (UICharacterItemDragHandler* drag = parts.drag.Get()) drag->SetupForNonEquipItems(card);
        // The card joins the manager before it may be selected below. Hidden cards return earlier
        // and are not added.
        manager->Add(card);
        if (!selectedId.empty() && record->id == selectedId) card->OnClickSelect();
      });
}

// The returned reference points into rowParts_ and holds only until a later call makes the vector
// grow, so use it at once and don't store it.
const UINonEquipItems::RowParts& UINonEquipItems::PartsOf(size_t index, Engine::GameObject& row) {
  // Rows can arrive in any order: index 4 with three entries grows the vector to five, leaving
  // index 3 blank until its row is asked for.
  if (index >= rowParts_.size()) rowParts_.resize(index + 1);
  RowParts& parts = rowParts_[index];
  // A part destroyed meanwhile is looked for again.
  if (parts.row.Get() != &row || !parts.card || (parts.hadDrag && !parts.drag)) {
    parts.row = &row;
    parts.card = row.GetComponent<UICharacterItem>();
    parts.drag = row.GetComponentInChildren<UICharacterItemDragHandler>(true);
    parts.hadDrag = parts.drag.Get() != nullptr;
  }
  return parts;
}

void UINonEquipItems::OnSelectCharacterItem(UICharacterItem* ui) {
  if (!ui) return;
  // Selecting an empty slot clears the selection instead of opening a detail card without an item.
  if (ui->IsEmptySlot()) {
    CacheItemSelectionManager()->DeselectSelectedUI();
    return;
  }
  UICharacterItem* dialog = uiItemDialog.Get();
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  if (!dialog || manager->selectionMode != UISelectionMode::SelectSingle) return;
  // The card is given the list's own manager before its data, along with the same character and
  // index as the selected row.
  dialog->selectionManager = manager;
  dialog->Setup(ui->Data(), character_, ui->IndexOfData());
  dialog->Show();
}

void UINonEquipItems::OnDeselectCharacterItem(UICharacterItem* /*ui*/) {
  if (CacheItemSelectionManager()->selectionMode == UISelectionMode::SelectSingle) HideDetail();
}

void UINonEquipItems::HideDetail() {
  UICharacterItem* dialog = uiItemDialog.Get();
  if (!dialog) return;
  // Hiding on deselection must not deselect again.
  dialog->OnCloseCallback.Remove(dialogHideHandle_);
  dialog->Hide();
  dialogHideHandle_ = dialog->OnCloseCallback.Add([this] { OnItemDialogHide(); });
}

// Runs when the card is closed other than through HideDetail, so that no row stays selected
// without its detail.
void UINonEquipItems::OnItemDialogHide() { CacheItemSelectionManager()->DeselectSelectedUI(); }

void UINonEquipItems::Update() {
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  if (manager->selectionMode == dirtySelectionMode_) return;
  // The mode has already changed at this point, and OnDeselectCharacterItem hides the detail only
  // in single selection. HideDetail is therefore called below for the other modes too.
  manager->DeselectAll();
  dirtySelectionMode_ = manager->selectionMode;
  HideDetail();
}

}  // namespace Varkendel
