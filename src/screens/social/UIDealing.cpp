/*
 * Runs the trade window between the owning character and another player. Buttons only send
 * requests to the server; states, gold and items change on screen when the owning character's
 * events report them. Enabling resets everything to a fresh trade and then subscribes, while
 * disabling clears the selection and unsubscribes. Cards of both sides share one selection
 * manager, and the selected one is shown in a detail card that must open and close in step with
 * the selection.
 */
#include "screens/social/UIDealing.h"

#include "base/text/TranslationManager.h"
#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/player/DealingCharacterItems.h"
#include "screens/character/SubViews.h"
#include "screens/items/ItemListCache.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

namespace {

// Adds a handler to the event named by a member pointer and stores the matching removal as a
// closure. The closure keeps a reference to this entity, so removal reaches the one subscribed to,
// or does nothing once it is gone.
template <class Event, class Handler>
void SubscribeOwning(std::vector<std::function<void()>>& unsubscribes, BasePlayerCharacterEntity& owning,
                     Event BasePlayerCharacterEntity::*event, Handler handler) {
  const auto handle = (owning.*event).Add(std::move(handler));
  unsubscribes.push_back([ref = Engine::Ref<BasePlayerCharacterEntity>(&owning), event, handle] {
    if (BasePlayerCharacterEntity* entity = ref.Get()) (entity->*event).Remove(handle);
  });
}

void ShowGold(const Engine::Ref<TextWrapper>& text, int32_t gold) {
  if (TextWrapper* label = text.Get())
    label->SetText(UiTexts::Format(TranslationManager::uiFormatGold, {UiTexts::N0(gold)}));
}

void BindContainer(Engine::Ref<Engine::Transform>& container, Engine::GameObject& window, std::string_view name) {
  // A container set beforehand wins over the child of that name.
  if (container.Get()) return;
  if (Engine::GameObject* found = Engine::ChildBinding::Find(window, name)) container = &found->GetTransform();
}

}  // namespace

void UIDealing::BindParts() {
  UIOtherPlayerEntry::BindParts();
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(uiTextDealingGold, self, "OwnGold");
  Engine::ChildBinding::Bind(uiTextAnotherDealingGold, self, "AnotherGold");
  Engine::ChildBinding::Bind(uiItemDialog, self, "Dialog");
  BindContainer(uiDealingItemsContainer, self, "OwnItems");
  BindContainer(uiAnotherDealingItemsContainer, self, "AnotherItems");
  OnButton("SetGold", [this] { OnClickSetDealingGold(); });
  OnButton("Lock", [this] { OnClickLock(); });
  OnButton("Confirm", [this] { OnClickConfirm(); });
  OnButton("Cancel", [this] { OnClickCancel(); });
}

UICharacterItemSelectionManager* UIDealing::CacheItemSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UICharacterItemSelectionManager>(&GetGameObject());
  // Set on every call, so a manager just added and one already on the object both allow a single
  // selection across the two sides.
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

UIList* UIDealing::CacheDealingItemsList() {
  return CacheItemCardList(GetGameObject(), cacheDealingItemsList_, uiDealingItemPrefab, uiDealingItemsContainer);
}

// Uses the same card prefab as the own side; only the cache and the container differ.
UIList* UIDealing::CacheAnotherDealingItemsList() {
  return CacheItemCardList(GetGameObject(), cacheAnotherDealingItemsList_, uiDealingItemPrefab,
                           uiAnotherDealingItemsContainer);
}

void UIDealing::OnEnable() {
  UIOtherPlayerEntry::OnEnable();
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  // OnDisable leaves these two handlers attached, so they are removed here before being added
  // again; otherwise each reopening would add another pair.
  manager->eventOnSelected.Remove(selectHandle_);
  manager->eventOnDeselect.Remove(deselectHandle_);
  // After the manager has taken the selection, so that an empty slot's can be undone at once.
  selectHandle_ = manager->eventOnSelected.Add([this](UICharacterItem* ui) { OnSelectCharacterItem(ui); });
  deselectHandle_ = manager->eventOnDeselect.Add([this](UICharacterItem* ui) { OnDeselectCharacterItem(ui); });
  if (UICharacterItem* dialog = uiItemDialog.Get()) {
    dialog->OnCloseCallback.Remove(dialogHideHandle_);
    dialogHideHandle_ = dialog->OnCloseCallback.Add([this] { OnItemDialogHide(); });
  }
  // The reset comes before subscribing, so it cannot wipe out anything the events report.
  UpdateData();
  Subscribe();
}

void UIDealing::OnDisable() {
  UIOtherPlayerEntry::OnDisable();
  // Taken off before the deselection below, so hiding the detail card does not call back into the
  // selection. The deselect handler may attach a new one, which the next OnEnable removes through
  // its stored handle.
  if (UICharacterItem* dialog = uiItemDialog.Get()) dialog->OnCloseCallback.Remove(dialogHideHandle_);
  dialogHideHandle_ = 0;
  CacheItemSelectionManager()->DeselectSelectedUI();
  Unsubscribe();
}

void UIDealing::Subscribe() {
  // Makes a repeated call replace the old subscriptions instead of doubling them, also when the
  // owning character has changed.
  Unsubscribe();
  BasePlayerCharacterEntity* owning = OwningCharacter();
  if (!owning) return;
  using E = BasePlayerCharacterEntity;
  SubscribeOwning(unsubscribes_, *owning, &E::onUpdateDealingState, [this](DealingState s) { UpdateDealingState(s); });
  SubscribeOwning(unsubscribes_, *owning, &E::onUpdateAnotherDealingState,
                  [this](DealingState s) { UpdateAnotherDealingState(s); });
  SubscribeOwning(unsubscribes_, *owning, &E::onUpdateDealingGold, [this](int32_t g) { UpdateDealingGold(g); });
  SubscribeOwning(unsubscribes_, *owning, &E::onUpdateAnotherDealingGold,
                  [this](int32_t g) { UpdateAnotherDealingGold(g); });
  SubscribeOwning(unsubscribes_, *owning, &E::onUpdateDealingItems,
                  [this](const DealingCharacterItems& i) { UpdateDealingItems(i); });
  SubscribeOwning(unsubscribes_, *owning, &E::onUpdateAnotherDealingItems,
                  [this](const DealingCharacterItems& i) { UpdateAnotherDealingItems(i); });
}

void UIDealing::Unsubscribe() {
  for (auto& unsubscribe : unsubscribes_) unsubscribe();
  unsubscribes_.clear();
}

void UIDealing::UpdateData() {
  ShowOtherPlayer();
  // Both states go to None first because the update methods ignore an unchanged state. A window
  // reopened while still at Dealing would otherwise skip the Dealing events and keep the look of
  // the last trade.
  dealingState_ = DealingState::None;
  anotherDealingState_ = DealingState::None;
  UpdateDealingState(DealingState::Dealing);
  UpdateAnotherDealingState(DealingState::Dealing);
  UpdateDealingGold(0);
  UpdateAnotherDealingGold(0);
  // The cards are hidden and both card lists emptied, so no item of an earlier trade shows or can
  // be selected before the first item report.
  CacheDealingItemsList()->HideAll();
  CacheAnotherDealingItemsList()->HideAll();
  tempDealingItemUIs_.clear();
  tempAnotherDealingItemUIs_.clear();
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  manager->DeselectSelectedUI();
  manager->Clear();
}

void UIDealing::UpdateUi() {
  UIOtherPlayerEntry::UpdateUi();
  // Closes the window once the other player can no longer be found; the visibility test avoids
  // hiding it again on later updates.
  if (!OtherPlayer() && IsVisible()) Hide();
}

void UIDealing::UpdateDealingState(DealingState state) {
  // Repeated reports of the same state stop here, so each event fires once per change.
  if (state == dealingState_) return;
  dealingState_ = state;
  switch (state) {
    case DealingState::None: Hide(); break;
    case DealingState::Dealing: onStateChangeToDealing.Invoke(); break;
    case DealingState::LockDealing:
      onStateChangeToLock.Invoke();
      // Whichever side locks second raises the shared event. If this side locks while the other is
      // still Dealing, only the own lock event fires; the other side's lock then raises its own
      // event and the shared one.
      if (anotherDealingState_ == DealingState::LockDealing) onBothStateChangeToLock.Invoke();
      break;
    case DealingState::ConfirmDealing: onStateChangeToConfirm.Invoke(); break;
  }
}

void UIDealing::UpdateAnotherDealingState(DealingState state) {
  if (state == anotherDealingState_) return;
  anotherDealingState_ = state;
  switch (state) {
    case DealingState::ConfirmDealing: onAnotherStateChangeToConfirm.Invoke(); break;
    case DealingState::LockDealing: onAnotherStateChangeToLock.Invoke(); break;
    case DealingState::Dealing: onAnotherStateChangeToDealing.Invoke(); break;
    case DealingState::None: break;  // the partner leaving does not close this side's window
  }
  // The early return above means this is reached only on a change, so a repeated lock report does
  // not raise the shared event again.
  if (dealingState_ == DealingState::LockDealing && anotherDealingState_ == DealingState::LockDealing)
    onBothStateChangeToLock.Invoke();
}

void UIDealing::UpdateDealingGold(int32_t gold) {
  ShowGold(uiTextDealingGold, gold);
  // Kept as the starting value for the next gold input; it follows the reported offer, not the
  // amount last typed.
  dealingGold_ = gold;
}

void UIDealing::UpdateAnotherDealingGold(int32_t gold) {
  ShowGold(uiTextAnotherDealingGold, gold);
  anotherDealingGold_ = gold;
}

void UIDealing::UpdateDealingItems(const DealingCharacterItems& dealingItems) {
  SetupList(*CacheDealingItemsList(), dealingItems, tempDealingItemUIs_);
}

void UIDealing::UpdateAnotherDealingItems(const DealingCharacterItems& dealingItems) {
  SetupList(*CacheAnotherDealingItemsList(), dealingItems, tempAnotherDealingItemUIs_);
}

// Rebuilds one side's cards and then the selection manager's contents. `uis` has to be one of the
// two member lists, since RefillSelectionManager reads those and not this parameter.
void UIDealing::SetupList(UIList& list, const DealingCharacterItems& dealingItems,
                          std::vector<Engine::Ref<UICharacterItem>>& uis) {
  // Cards may be given other items below, so a selection on either side is dropped first rather
  // than left pointing at a changed card.
  CacheItemSelectionManager()->DeselectSelectedUI();
  uis.clear();
  const ICharacterData* owning = OwningCharacter();
  list.Generate<DealingCharacterItem>(
      dealingItems.items, FilterCategory::None,
      [&uis, owning](int32_t, const DealingCharacterItem& offer, Engine::GameObject* row) {
        UICharacterItem* card = row ? row->GetComponent<UICharacterItem>() : nullptr;
        if (!card) return;
        // An empty slot still has its row, but the card is hidden and left out of `uis`, so the
        // selection manager never receives it.
        if (CharacterRelatesDataExtension::IsEmptySlot(offer.characterItem)) {
          HideSubView(card);
          return;
        }
        card->Setup(UICharacterItemData(offer.characterItem, InventoryType::NonEquipItems), owning, -1);
        card->Show();
        uis.emplace_back(card);
      });
  RefillSelectionManager();
}

void UIDealing::RefillSelectionManager() {
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  // Clearing drops the cards of both sides, so both lists are added back even when only one has
  // changed.
  manager->Clear();
  for (const auto* side : {&tempDealingItemUIs_, &tempAnotherDealingItemUIs_})
    for (const Engine::Ref<UICharacterItem>& ui : *side)
      if (UICharacterItem* card = ui.Get()) manager->Add(card);
}

// Asks for an amount and sends it to the server; the label and dealingGold_ wait for the reported
// offer. The gold passed to the dialog is what the character has when it opens.
void UIDealing::OnClickSetDealingGold() {
  BasePlayerCharacterEntity* owning = OwningCharacter();
  auto* dialogs = GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog::Instance();
  if (!owning || !dialogs) return;
  // The client's entity keeps no trade state: the offer as last reported is the default.
  const Engine::Ref<BasePlayerCharacterEntity> who(owning);
  dialogs->ShowInputDialog(
      TranslationManager::uiOfferGold, TranslationManager::uiOfferGoldDescription,
      [who](int32_t amount) {
        if (BasePlayerCharacterEntity* entity = who.Get()) entity->CallServerSetDealingGold(amount);
      },
      0, owning->Gold(), dealingGold_);
}

// Sends the request only, as do the confirm and cancel handlers below; the window's state moves
// when the server's answer arrives through UpdateDealingState.
void UIDealing::OnClickLock() {
  if (BasePlayerCharacterEntity* owning = OwningCharacter()) owning->CallServerLockDealing();
}
void UIDealing::OnClickConfirm() {
  if (BasePlayerCharacterEntity* owning = OwningCharacter()) owning->CallServerConfirmDealing();
}
void UIDealing::OnClickCancel() {
  if (BasePlayerCharacterEntity* owning = OwningCharacter()) owning->CallServerCancelDealing();
}

void UIDealing::OnSelectCharacterItem(UICharacterItem* ui) {
  if (!ui) return;
  // Undoing the selection at once means an empty slot never opens the detail card.
  if (ui->IsEmptySlot()) {
    CacheItemSelectionManager()->DeselectSelectedUI();
    return;
  }
  UICharacterItem* dialog = uiItemDialog.Get();
  if (!dialog) return;
  // The detail card gets the shared manager along with the selected card's own data, whichever
  // side that card is on.
  dialog->selectionManager = CacheItemSelectionManager();
  dialog->Setup(ui->Data(), OwningCharacter(), -1);
  dialog->Show();
}

// Takes the close handler off, hides the card and puts the handler back under a new handle, which
// OnEnable and OnDisable later use to remove it.
void UIDealing::OnDeselectCharacterItem(UICharacterItem* /*ui*/) {
  UICharacterItem* dialog = uiItemDialog.Get();
  if (!dialog) return;
  // Hiding on deselection must not deselect again.
  dialog->OnCloseCallback.Remove(dialogHideHandle_);
  dialog->Hide();
  dialogHideHandle_ = dialog->OnCloseCallback.Add([this] { OnItemDialogHide(); });
}

// Closing the detail card by hand ends the selection too. That leads to OnDeselectCharacterItem,
// whose own hide runs without this handler, so the two do not call each other endlessly.
void UIDealing::OnItemDialogHide() { CacheItemSelectionManager()->DeselectSelectedUI(); }

}  // namespace Varkendel
