/*
 * Shows and hides the action buttons of an item card as the card raises its events. Start finds
 * the card on the same object, wires the buttons to the card's actions, subscribes the handlers
 * and then asks the card to update. A handler for the item's kind switches all buttons off and
 * then turns on the ones that suit that kind; the handlers for dialogs, storage and dealing change
 * a single button on top of that result. The game's switches are read afresh when a handler needs
 * them, so a changed setting takes effect at the next event.
 */
#include "screens/items/ButtonsActivatorForUICharacterItem.h"

#include "definitions/core/GameInstance.h"
#include "definitions/items/ItemTypeFilterExtension.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/UICharacterItem.h"

namespace Varkendel {
namespace {

// Toggles the button's whole game object, not just its clickable state. A reference that yields
// null is skipped, so a card layout may leave out buttons and the handlers need no checks of their
// own.
void SetOn(const Engine::Ref<Engine::Button>& button, bool on) {
  if (Engine::Button* b = button.Get()) b->GetGameObject().SetActive(on);
}

// The game's switches; without a game instance nothing may be refined, dismantled or repaired.
struct Switches {
  bool canRefineItemByPlayer = false, canDismantleItemByPlayer = false, canRepairItemByPlayer = false;
  const ItemTypeFilter* dismantleFilter = nullptr;
};
// The filter is a pointer into the game instance, not a copy, so use the result at once and do not
// store it.
Switches Game() {
  const GameInstance* game = GameInstance::Instance();
  if (!game) return {};
  return {game->canRefineItemByPlayer, game->canDismantleItemByPlayer, game->canRepairItemByPlayer,
          &game->dismantleFilter};
}

}  // namespace

void ButtonsActivatorForUICharacterItem::Start() {
  ui_ = GetGameObject().GetComponent<UICharacterItem>();
  UICharacterItem* card = ui_.Get();
  // Without a card on this object nothing is wired, and the buttons stay as the layout left them.
  if (!card) return;
  BindButtons(*card);
  auto bind = [this](Engine::Event<>& event, void (ButtonsActivatorForUICharacterItem::*handler)()) {
    // Nothing here removes the subscriptions, so the handler looks its component up through the
    // Ref at each call, and a null result ends the call quietly.
    event.Add([self = Engine::Ref<ButtonsActivatorForUICharacterItem>(this), handler] {
      if (ButtonsActivatorForUICharacterItem* activator = self.Get()) (activator->*handler)();
    });
  };
  using B = ButtonsActivatorForUICharacterItem;
  bind(card->onSetEquippedData, &B::OnSetEquippedData);
  bind(card->onSetUnEquippedData, &B::OnSetUnEquippedData);
  bind(card->onSetUnEquippableData, &B::OnSetUnEquippableData);
  bind(card->onSetUsableData, &B::OnSetUsableData);
  bind(card->onSetStorageItemData, &B::OnSetStorageItemData);
  bind(card->onRefineItemDialogAppear, &B::OnRefineItemDialogAppear);
  bind(card->onRefineItemDialogDisappear, &B::OnRefineItemDialogDisappear);
  bind(card->onDismantleItemDialogAppear, &B::OnDismantleItemDialogAppear);
  bind(card->onDismantleItemDialogDisappear, &B::OnDismantleItemDialogDisappear);
  bind(card->onRepairItemDialogAppear, &B::OnRepairItemDialogAppear);
  bind(card->onRepairItemDialogDisappear, &B::OnRepairItemDialogDisappear);
  bind(card->onNpcSellItemDialogAppear, &B::OnNpcSellItemDialogAppear);
  bind(card->onNpcSellItemDialogDisappear, &B::OnNpcSellItemDialogDisappear);
  bind(card->onStorageDialogAppear, &B::OnStorageDialogAppear);
  bind(card->onStorageDialogDisappear, &B::OnStorageDialogDisappear);
  bind(card->onEnterDealingState, &B::OnEnterDealingState);
  bind(card->onExitDealingState, &B::OnExitDealingState);
  // Kept last: events the card raises during this update find their handlers subscribed, while
  // those it raised before this Start went unheard here.
  card->ForceUpdate();
}

void ButtonsActivatorForUICharacterItem::BindButtons(UICharacterItem& card) {
  Engine::GameObject& self = GetGameObject();
  using C = UICharacterItem;
  const auto bind = [&self, &card](Engine::Ref<Engine::Button>& button, const char* name, void (C::*action)()) {
    NamedChildren::Bind(button, self, name);
    // Tested after the lookup, since the card may have no child of that name; such a button gets
    // no click action.
    if (Engine::Button* b = button.Get())
      b->onClick.Add([ref = Engine::Ref<C>(&card), action] {
        if (C* target = ref.Get()) (target->*action)();
      });
  };
  bind(buttonEquip, "Equip", &C::OnClickEquip);
  bind(buttonUnEquip, "UnEquip", &C::OnClickUnEquip);
  bind(buttonUse, "Use", &C::OnClickUse);
  bind(buttonRefine, "Refine", &C::OnClickSetRefineItem);
  bind(buttonDismantle, "Dismantle", &C::OnClickSetDismantleItem);
  bind(buttonRepair, "Repair", &C::OnClickSetRepairItem);
  bind(buttonSocketEnhance, "SocketEnhance", &C::OnClickSetEnhanceSocketItem);
  bind(buttonSell, "Sell", &C::OnClickSell);
  bind(buttonOffer, "Offer", &C::OnClickSetDealingItem);
  bind(buttonMoveToStorage, "MoveToStorage", static_cast<void (C::*)()>(&C::OnClickMoveToStorage));
  bind(buttonMoveFromStorage, "MoveFromStorage", static_cast<void (C::*)()>(&C::OnClickMoveFromStorage));
  bind(buttonDrop, "Drop", &C::OnClickDrop);
}

// Judges the item alone and leaves the player switch out, so the dismantle dialog can offer the
// button while that switch is off. False without a card or a game instance.
bool ButtonsActivatorForUICharacterItem::DismantleFilterAccepts() const {
  const UICharacterItem* card = ui_.Get();
  const Switches game = Game();
  return card && game.dismantleFilter &&
         ItemTypeFilterExtension::Filter(*game.dismantleFilter, card->GetCharacterItem());
}

// The stricter test for the kind handlers: both the switch and the filter must agree. With the
// switch off it is false for every item, and the button waits for the dismantle dialog.
bool ButtonsActivatorForUICharacterItem::DismantleAllowed() const {
  return Game().canDismantleItemByPlayer && DismantleFilterAccepts();
}

// Gives the kind handlers a clean start, so no button of the previous kind survives. It also
// clears Sell, Offer and MoveToStorage, which no kind handler turns on again; they come back with
// their own appear or enter event, so that event has to follow the kind event.
void ButtonsActivatorForUICharacterItem::DeactivateAllButtons() {
  for (const auto* button :
       {&buttonEquip, &buttonUnEquip, &buttonUse, &buttonRefine, &buttonDismantle, &buttonRepair, &buttonSocketEnhance,
        &buttonSell, &buttonOffer, &buttonMoveToStorage, &buttonMoveFromStorage, &buttonDrop})
    SetOn(*button, false);
}

// For a worn item Equip, Dismantle and Drop stay off; they are offered once it is shown as
// unequipped.
void ButtonsActivatorForUICharacterItem::OnSetEquippedData() {
  DeactivateAllButtons();
  SetOn(buttonUnEquip, true);
  SetOn(buttonRefine, Game().canRefineItemByPlayer);
  SetOn(buttonRepair, Game().canRepairItemByPlayer);
  SetOn(buttonSocketEnhance, true);
}

void ButtonsActivatorForUICharacterItem::OnSetUnEquippedData() {
  DeactivateAllButtons();
  SetOn(buttonEquip, true);
  SetOn(buttonRefine, Game().canRefineItemByPlayer);
  SetOn(buttonDismantle, DismantleAllowed());
  SetOn(buttonRepair, Game().canRepairItemByPlayer);
  SetOn(buttonSocketEnhance, true);
  SetOn(buttonDrop, true);
}

void ButtonsActivatorForUICharacterItem::OnSetUnEquippableData() {
  DeactivateAllButtons();
  SetOn(buttonDismantle, DismantleAllowed());
  SetOn(buttonDrop, true);
}

void ButtonsActivatorForUICharacterItem::OnSetUsableData() {
  DeactivateAllButtons();
  SetOn(buttonUse, true);
  SetOn(buttonDismantle, DismantleAllowed());
  SetOn(buttonDrop, true);
}

void ButtonsActivatorForUICharacterItem::OnSetStorageItemData() {
  DeactivateAllButtons();
  SetOn(buttonMoveFromStorage, true);
}

// Acts only while the refine switch is off, because otherwise the kind handler has already
// decided. For a worn item with the switch off, the button is off after OnSetEquippedData, on
// while the dialog is open and off again once it closes.
void ButtonsActivatorForUICharacterItem::OnRefineItemDialogAppear() {
  if (!Game().canRefineItemByPlayer) SetOn(buttonRefine, true);
}
// With the switch on, closing the dialog must leave the button as the kind handler set it; without
// this test it would vanish from a card that may still be refined.
void ButtonsActivatorForUICharacterItem::OnRefineItemDialogDisappear() {
  if (!Game().canRefineItemByPlayer) SetOn(buttonRefine, false);
}
// Unlike refine and repair, the item is still tested here: one the filter rejects gets no button
// even with the dialog open.
void ButtonsActivatorForUICharacterItem::OnDismantleItemDialogAppear() {
  if (!Game().canDismantleItemByPlayer) SetOn(buttonDismantle, DismantleFilterAccepts());
}
void ButtonsActivatorForUICharacterItem::OnDismantleItemDialogDisappear() {
  if (!Game().canDismantleItemByPlayer) SetOn(buttonDismantle, false);
}
void ButtonsActivatorForUICharacterItem::OnRepairItemDialogAppear() {
  if (!Game().canRepairItemByPlayer) SetOn(buttonRepair, true);
}
void ButtonsActivatorForUICharacterItem::OnRepairItemDialogDisappear() {
  if (!Game().canRepairItemByPlayer) SetOn(buttonRepair, false);
}
// The remaining pairs ask neither the game's switches nor the item's kind; the window or state
// opening and closing is their whole condition.
void ButtonsActivatorForUICharacterItem::OnNpcSellItemDialogAppear() { SetOn(buttonSell, true); }
void ButtonsActivatorForUICharacterItem::OnNpcSellItemDialogDisappear() { SetOn(buttonSell, false); }
void ButtonsActivatorForUICharacterItem::OnStorageDialogAppear() { SetOn(buttonMoveToStorage, true); }
void ButtonsActivatorForUICharacterItem::OnStorageDialogDisappear() { SetOn(buttonMoveToStorage, false); }
void ButtonsActivatorForUICharacterItem::OnEnterDealingState() { SetOn(buttonOffer, true); }
void ButtonsActivatorForUICharacterItem::OnExitDealingState() { SetOn(buttonOffer, false); }

}  // namespace Varkendel
