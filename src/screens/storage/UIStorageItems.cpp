/*
 * Shows the contents of an open storage with a selection, a detail card and the weight and slot
 * totals. Show stores the kind, target and limits; enabling then hooks up the events and draws the
 * character's current storage items, and each later change event rebuilds rows and totals
 * together. Disabling sends the close request and resets that state. The kind None means closed
 * and makes data refreshes return early.
 */
#include "screens/storage/UIStorageItems.h"

#include <string>

#include "base/text/TranslationManager.h"
#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/items/BaseItem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/ItemListCache.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemDragHandler.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/storage/IStorageRequests.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

using GameAssets::Scripts::Interface::TranslationManager;

void UIStorageItems::Show(StorageType storageType, BaseGameEntity* targetEntity, int16_t weightLimit,
                          int16_t slotLimit) {
  // Stored before the panel is shown, because the refresh run on enabling does nothing while the
  // kind is None.
  storageType_ = storageType;
  targetEntity_ = targetEntity;
  weightLimit_ = weightLimit;
  slotLimit_ = slotLimit;
  UiPanelBase::Show();
}

UIList* UIStorageItems::CacheItemList() {
  return CacheItemCardList(GetGameObject(), cacheItemList_, uiCharacterItemPrefab, uiCharacterItemContainer);
}

UICharacterItemSelectionManager* UIStorageItems::CacheItemSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UICharacterItemSelectionManager>(&GetGameObject());
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

void UIStorageItems::Awake() {
  UiPanelBase::Awake();
  // The parts the layout left unset: the rows' parent "Container", the detail card "Dialog", the
  // texts "Weight" and "Slots" and the button "Close".
  BindItemCardContainer(GetGameObject(), uiCharacterItemContainer);
  NamedChildren::Bind(uiItemDialog, GetGameObject(), "Dialog");
  NamedChildren::Bind(uiTextWeightLimit, GetGameObject(), "Weight");
  NamedChildren::Bind(uiTextSlotLimit, GetGameObject(), "Slots");
  if (Engine::GameObject* close = NamedChildren::Find(GetGameObject(), "Close"))
    if (auto* button = close->GetComponent<Engine::Button>())
      button->onClick.Add([self = Engine::Ref<UIStorageItems>(this)] {
        if (UIStorageItems* window = self.Get()) window->Hide();
      });
}

void UIStorageItems::OnEnable() {
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  // Old handlers come off before new ones go on, so that enabling twice does not make one
  // selection run the handlers twice.
  manager->eventOnSelected.Remove(selectHandle_);
  manager->eventOnDeselected.Remove(deselectHandle_);
  selectHandle_ = manager->eventOnSelected.Add([this](UICharacterItem* card) { OnSelectCharacterItem(card); });
  deselectHandle_ = manager->eventOnDeselected.Add([this](UICharacterItem* card) { OnDeselectCharacterItem(card); });
  if (UICharacterItem* dialog = uiItemDialog.Get()) {
    // The handle can come from an earlier enable or from HideDetail, which also adds this
    // callback; removing it first keeps a single one.
    dialog->OnCloseCallback.Remove(dialogHideHandle_);
    dialogHideHandle_ = dialog->OnCloseCallback.Add([this] { OnItemDialogHide(); });
  }
  UpdateData();
  Subscribe();
}

void UIStorageItems::OnDisable() {
  // Closed once: a second hide finds the kind already reset.
  if (storageType_ != StorageType::None) IStorageRequests::Owning().CloseStorage();
  // From here on a change event returns at once in OnStorageItemsChange. The reset must follow the
  // check above, which needs the old kind to decide whether to send the close request.
  storageType_ = StorageType::None;
  targetEntity_ = nullptr;
  weightLimit_ = 0;
  slotLimit_ = 0;
  if (UICharacterItem* dialog = uiItemDialog.Get()) dialog->OnCloseCallback.Remove(dialogHideHandle_);
  dialogHideHandle_ = 0;
  CacheItemSelectionManager()->DeselectSelectedUI();
  Unsubscribe();
}

// Unsubscribing first makes a repeated call harmless. The entity is remembered in subscribed_
// because the handle belongs to its event: by the time of removal the controller may name another
// character.
void UIStorageItems::Subscribe() {
  Unsubscribe();
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* owning = controller ? controller->OwningCharacter() : nullptr;
  if (!owning) return;
  subscribed_ = owning;
  itemsHandle_ = owning->onStorageItemsChange.Add(
      [self = Engine::Ref<UIStorageItems>(this)](const std::vector<CharacterItemPtr>& items) {
        if (UIStorageItems* window = self.Get()) window->OnStorageItemsChange(items);
      });
}

void UIStorageItems::Unsubscribe() {
  if (BasePlayerCharacterEntity* entity = subscribed_.Get()) entity->onStorageItemsChange.Remove(itemsHandle_);
  subscribed_ = nullptr;
  itemsHandle_ = 0;
}

void UIStorageItems::UpdateData() {
  if (storageType_ == StorageType::None) return;
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* owning = controller ? controller->OwningCharacter() : nullptr;
  // Without an owning character the rows and totals stay as they were.
  if (!owning) return;
  UpdateData(owning->StorageItems(), controller->OwningCharacterData());
}

void UIStorageItems::OnStorageItemsChange(const std::vector<CharacterItemPtr>& items) {
  if (storageType_ == StorageType::None) return;
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  // Without a controller the character data of the last refresh is used again.
  UpdateData(items, controller ? controller->OwningCharacterData() : character_);
}

// Rebuilds the rows and counts the totals in the same pass, so both start from zero here. A record
// of weight 0.5 and amount 10 adds 5 to the weight and 1 to the used slots. An empty slot gets a
// card but adds to neither total, and a row without a card component is skipped altogether.
void UIStorageItems::UpdateData(const std::vector<CharacterItemPtr>& items, const ICharacterData* character) {
  character_ = character;
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  // Read before the rows are regenerated, since the old selection is cleared here.
  const std::string selectedId = ClearKeepingSelectedId(*manager);
  totalWeight_ = 0;
  usedSlots_ = 0;
  CacheItemList()->Generate<CharacterItemPtr>(
      items, FilterCategory::None,
      [this, manager, &selectedId](int32_t index, const CharacterItemPtr& record, Engine::GameObject* row) {
        UICharacterItem* card = row ? row->GetComponent<UICharacterItem>() : nullptr;
        if (!card) return;
        card->Setup(UICharacterItemData(record, InventoryType::StorageItems), character_, index);
        card->Show();
        if (CharacterRelatesDataExtension::NotEmptySlot(record)) {
          totalWeight_ += record->GetItem()->GetWeight() * static_cast<float>(record->amount);
          ++usedSlots_;
        }
        if (auto* drag = row->GetComponentInChildren<UICharacterItemDragHandler>(true))
          drag->SetupForStorageItems(card);
        // Added before the selecting click below, so the manager already knows the card that
        // becomes selected.
        manager->Add(card);
        // Matched by record id and not by position, so the selection follows an item that moved to
        // another slot. If the item is gone, nothing is selected again.
        if (!selectedId.empty() && record && record->id == selectedId) card->OnClickSelect();
      });
  UpdateLimitTexts();
}

// Rewrites the texts every frame from the totals of the last rebuild, without counting the items
// again.
void UIStorageItems::Update() { UpdateLimitTexts(); }

// A limit of 0 or less reads as unlimited. With 3 used slots and a limit of 20, the slot format
// receives 3 and 20; with a limit of 0 the used count is not shown at all.
void UIStorageItems::UpdateLimitTexts() {
  if (TextWrapper* text = uiTextWeightLimit.Get()) {
    text->SetText(weightLimit_ <= 0
                      ? TranslationManager::uiLabelUnlimitWeight
                      : UiTexts::Format(TranslationManager::uiFormatCurrentWeight,
                                        {AmountTexts::Spaced(totalWeight_, 2), AmountTexts::Spaced(weightLimit_, 2)}));
  }
  if (TextWrapper* text = uiTextSlotLimit.Get()) {
    text->SetText(slotLimit_ <= 0
                      ? TranslationManager::uiLabelUnlimitSlot
                      : UiTexts::Format(TranslationManager::uiFormatCurrentSlot,
                                        {AmountTexts::Spaced(usedSlots_, 0), AmountTexts::Spaced(slotLimit_, 0)}));
  }
}

void UIStorageItems::OnSelectCharacterItem(UICharacterItem* card) {
  if (!card) return;
  // An empty slot cannot stay selected. Deselecting it leads through OnDeselectCharacterItem to
  // HideDetail, so the card of the item selected before does not stay open.
  if (card->IsEmptySlot()) {
    CacheItemSelectionManager()->DeselectSelectedUI();
    return;
  }
  UICharacterItem* dialog = uiItemDialog.Get();
  if (!dialog) return;
  dialog->selectionManager = CacheItemSelectionManager();
  dialog->Setup(card->Data(), character_, card->IndexOfData());
  dialog->Show();
}

void UIStorageItems::OnDeselectCharacterItem(UICharacterItem* /*card*/) { HideDetail(); }

void UIStorageItems::HideDetail() {
  UICharacterItem* dialog = uiItemDialog.Get();
  if (!dialog) return;
  // Hidden because the selection went away: closing it must not deselect again.
  dialog->OnCloseCallback.Remove(dialogHideHandle_);
  dialog->Hide();
  dialogHideHandle_ = dialog->OnCloseCallback.Add([this] { OnItemDialogHide(); });
}

// Runs when the detail card is closed by itself, and lets go of the row it belonged to. The
// deselection comes back through HideDetail, which takes this callback off while it hides the
// card, so the two do not call each other endlessly.
void UIStorageItems::OnItemDialogHide() { CacheItemSelectionManager()->DeselectSelectedUI(); }

}  // namespace Varkendel
