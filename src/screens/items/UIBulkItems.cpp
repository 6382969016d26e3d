/*
 * Runs the windows that sell or dismantle several carried items at once. Enabling one switches the
 * inventory's selection to multiple and disabling switches it back to single. In between,
 * LateUpdate recomputes the preview from the selected cards, and a click sends their indexes as
 * one request. Preview and request both read the selection through SelectedCards, so they follow
 * the same filter.
 */
#include "screens/items/UIBulkItems.h"

#include "base/text/TranslationManager.h"
#include "definitions/items/BaseItem.h"
#include "engine/core/World.h"
#include "screens/character/NamedChildren.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/items/IItemRequests.h"
#include "screens/items/OwningItemTexts.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/items/UIItemAmounts.h"
#include "screens/items/UINonEquipItems.h"
#include "screens/items/WindowButtons.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

// Looks in the game play UI first and in the world second, and keeps the result. If neither has an
// inventory, the next call searches again.
UINonEquipItems* UIBulkItems::Inventory() {
  if (!uiNonEquipItems.Get()) {
    GamePlayUi* root = GamePlayUi::Instance();
    auto* inventory = root ? dynamic_cast<UINonEquipItems*>(root->uiInventory.Get()) : nullptr;
    uiNonEquipItems = inventory ? inventory : GetWorld().FindObjectOfType<UINonEquipItems>(true);
  }
  return uiNonEquipItems.Get();
}

void UIBulkItems::Awake() {
  UiPanelBase::Awake();
  NamedChildren::Bind(uiTextReturnGold, GetGameObject(), "ReturnGold");
  BindButton(GetGameObject(), "Close", static_cast<UiPanelBase*>(this), &UiPanelBase::Hide);
}

void UIBulkItems::OnEnable() {
  if (UINonEquipItems* inventory = Inventory())
    inventory->CacheItemSelectionManager()->selectionMode = UISelectionMode::SelectMultiple;
}

void UIBulkItems::OnDisable() {
  // Reads the stored reference instead of calling Inventory, so closing does not start a search
  // for a list that was never found.
  if (UINonEquipItems* inventory = uiNonEquipItems.Get())
    inventory->CacheItemSelectionManager()->selectionMode = UISelectionMode::SelectSingle;
}

std::vector<UICharacterItem*> UIBulkItems::SelectedCards() {
  std::vector<UICharacterItem*> cards;
  UINonEquipItems* inventory = Inventory();
  if (!inventory) return cards;
  // Keeps only cards with an item from the carried items, since the requests take carried indexes
  // and a worn item's index would point at another record.
  for (UICharacterItem* card : inventory->CacheItemSelectionManager()->GetSelectedUIs())
    if (card && !card->IsEmptySlot() && card->Item() && card->InventoryType() == InventoryType::NonEquipItems)
      cards.push_back(card);
  return cards;
}

// The indexes hold only for the inventory as it is now, so collect them at the moment of sending.
std::vector<int16_t> UIBulkItems::SelectedIndexes() {
  std::vector<int16_t> indexes;
  for (UICharacterItem* card : SelectedCards()) indexes.push_back(static_cast<int16_t>(card->IndexOfData()));
  return indexes;
}

void UIBulkSellItems::Awake() {
  UIBulkItems::Awake();
  BindButton(GetGameObject(), "Sell", this, &UIBulkSellItems::OnClickSellItems);
}

void UIBulkSellItems::LateUpdate() {
  // The sum is 64-bit and each price is widened before multiplying: 2,000,000 times 2,000 is
  // 4,000,000,000, beyond the int32_t range.
  int64_t gold = 0;
  for (UICharacterItem* card : SelectedCards())
    gold += static_cast<int64_t>(card->Item()->GetSellPrice()) * card->StackAmount();
  ShowFormatted(uiTextReturnGold.Get(), TranslationManager::uiFormatGold, UiTexts::Number(gold));
}

// Reads the selection again on the click instead of reusing the preview. With nothing selected,
// OwningItemRequests refuses the empty list.
void UIBulkSellItems::OnClickSellItems() { IItemRequests::Owning().SellItems(SelectedIndexes()); }

void UIBulkDismantleItems::Awake() {
  UIBulkItems::Awake();
  NamedChildren::Bind(uiReturnItems, GetGameObject(), "ReturnItems");
  BindButton(GetGameObject(), "Dismantle", this, &UIBulkDismantleItems::OnClickDismantleItems);
}

void UIBulkDismantleItems::LateUpdate() {
  int64_t gold = 0;
  std::vector<ItemAmount> returns;
  for (UICharacterItem* card : SelectedCards()) {
    // Depends on SelectedCards having dropped empty slots, because the record is dereferenced
    // here.
    const std::vector<ItemAmount> some =
        BaseItem::GetDismantleReturnItems(*card->GetCharacterItem(), card->StackAmount());
    returns.insert(returns.end(), some.begin(), some.end());
    gold += static_cast<int64_t>(card->Item()->GetDismantleReturnGold()) * card->StackAmount();
  }
  // Called with an empty list too, which hides the view once nothing is selected or nothing is
  // returned.
  ShowReturns(uiReturnItems.Get(), returns);
  ShowFormatted(uiTextReturnGold.Get(), TranslationManager::uiFormatGold, UiTexts::Number(gold));
}

void UIBulkDismantleItems::OnClickDismantleItems() { IItemRequests::Owning().DismantleItems(SelectedIndexes()); }

}  // namespace Varkendel
