/*
 * Holds how many of the tracked stack to dismantle, shows the items and gold which that amount
 * returns, and sends the request. UpdateData resets the amount to the whole stack, the input
 * dialog can lower it, and OnUpdateCharacterItems works out the returns from whatever amount is
 * then stored.
 */
#include "screens/items/UIDismantleItem.h"

#include <optional>

#include "base/text/TranslationManager.h"
#include "definitions/items/BaseItem.h"
#include "screens/character/NamedChildren.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/OwningItemTexts.h"
#include "screens/items/UIItemAmounts.h"
#include "screens/items/WindowButtons.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UIDismantleItem::Awake() {
  UIBaseOwningCharacterItem::Awake();
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiReturnItems, self, "ReturnItems");
  NamedChildren::Bind(uiTextReturnGold, self, "ReturnGold");
  NamedChildren::Bind(uiTextDismantleAmount, self, "Amount");
  BindButton(self, "Dismantle", this, &UIDismantleItem::OnClickDismantle);
  BindButton(self, "SetAmount", this, &UIDismantleItem::OnClickSetDismantleAmount);
}

void UIDismantleItem::SetDismantleAmount(int16_t amount) {
  dismantleAmount_ = amount;
  ShowFormatted(uiTextDismantleAmount.Get(), TranslationManager::uiFormatSimple, UiTexts::Number(amount));
}

void UIDismantleItem::UpdateData() {
  UIBaseOwningCharacterItem::UpdateData();
  SetDismantleAmount(Amount());
}

void UIDismantleItem::OnUpdateCharacterItems() {
  if (!KeepsPlace()) return;
  // The amount's text again: one set while the dialog was still closed did not show.
  SetDismantleAmount(dismantleAmount_);
  CharacterItemPtr record = CharacterItem();
  const bool has = HasItem();
  // Without an item an empty list and a gold value of 0 are shown, so nothing of the previous item
  // stays on screen.
  ShowReturns(uiReturnItems.Get(),
              has ? BaseItem::GetDismantleReturnItems(*record, dismantleAmount_) : std::vector<ItemAmount>{});
  const BaseItem* item = has ? record->GetItem() : nullptr;
  // The price is widened before the multiplication, so the product is computed in 64 bits: 100,000
  // gold each for 30,000 pieces is 3,000,000,000, more than a 32-bit int can hold.
  const int64_t gold = item ? static_cast<int64_t>(item->GetDismantleReturnGold()) * dismantleAmount_ : 0;
  ShowFormatted(uiTextReturnGold.Get(), TranslationManager::uiFormatGold, UiTexts::Number(gold));
}

void UIDismantleItem::OnClickSetDismantleAmount() {
  const int16_t stack = Amount();
  if (stack < 2) {
    SetDismantleAmount(stack);
    return;
  }
  GlobalDialog* dialog = GlobalDialog::Instance();
  if (!dialog) return;
  CharacterItemPtr record = CharacterItem();
  // The callback runs later, so it holds the window by a reference it can test and keeps the
  // record to compare with. The upper limit is read when the answer comes: if the same record has
  // shrunk from 20 to 5 by then, an answer of 8 is dropped.
  dialog->ShowInputDialog(
      TranslationManager::uiDismantleItem, TranslationManager::uiDismantleItemDescription,
      InputDialog::IntegerCallback([self = Engine::Ref<UIDismantleItem>(this), record](int32_t amount) {
        UIDismantleItem* window = self.Get();
        // The place may hold another stack by now: the amount counts only for the stack the dialog
        // was opened for, and only from 1 to its size.
        if (!window || window->CharacterItem() != record || amount < 1 || amount > record->amount) return;
        window->SetDismantleAmount(static_cast<int16_t>(amount));
      }),
      std::optional<int32_t>(1), std::optional<int32_t>(stack), stack);
}

void UIDismantleItem::OnClickDismantle() {
  // Only a stack in the non-equipped inventory is sent, because the request carries just an index
  // and an amount, with no inventory type.
  if (InventoryType() != InventoryType::NonEquipItems || !HasItem()) return;
  MarkSent(*CharacterItem());
  IItemRequests::Owning().DismantleItem(static_cast<int16_t>(IndexOfData()), dismantleAmount_);
}

}  // namespace Varkendel
