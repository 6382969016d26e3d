/*
 * Shows one item an NPC sells, with its card and price, and sends the purchase to the server. It
 * serves both as a row of the shop list and as the detail view of the selected row. Setup stores
 * the index and data, UpdateData fills the views, and OnClickBuy either buys one at once or asks
 * for an amount that OnBuyAmountConfirmed checks and sends.
 */
#include "screens/character/UINpcSellItem.h"

#include <optional>

#include "definitions/character/CharacterItem.h"
#include "definitions/items/BaseItem.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/INpcDialogClient.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataForCharacter.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {
namespace {

const Engine::Logger kLog("UINpcSellItem");

// The client that may buy now: an alive owning character.
INpcDialogClient* Buyer() {
  INpcDialogClient* client = INpcDialogClient::Owning();
  if (!client || !client->OwningCharacterData() || !client->IsOwningCharacterAlive()) return nullptr;
  return client;
}

}  // namespace

void UINpcSellItem::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UINpcSellItem::BindParts() {
  // Rows fill in before their first activation, so the parts are also bound on first use.
  if (partsBound_) return;
  // Guards the click listeners as well: binding twice would send two purchases for one click.
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(objectSelected, self, "Selected");
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
  NamedChildren::BindObject(uiCharacterItem, self, "Card");
  NamedChildren::Bind(uiTextSellPrice, self, "Price");
  if (Engine::GameObject* buy = NamedChildren::Find(self, "Buy"))
    if (auto* button = buy->GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickBuy(); });
}

void UINpcSellItem::Setup(const NpcSellItem& data, int32_t index) {
  // Stored before SetData, so index and data already belong together when the new data is applied.
  indexOfData = index;
  SetData(data);
}

void UINpcSellItem::UpdateData() {
  BindParts();
  if (Engine::GameObject* cardObject = uiCharacterItem.Get()) {
    auto* card = cardObject->GetComponent<UIDataForCharacter<UICharacterItemData>>();
    // Without an item the card is hidden, while the price below is still written.
    if (card && !data_.item) {
      HideSubView(card);
    } else if (card) {
      // With no controller the card is set up with a null character.
      IOwningCharacterController* controller = IOwningCharacterController::Instance();
      card->Setup(UICharacterItemData(CharacterItem::Create(*data_.item, 1, 1), InventoryType::NonEquipItems),
                  controller ? controller->OwningCharacterData() : nullptr, -1);
      card->Show();
    }
  }
  if (TextWrapper* text = uiTextSellPrice.Get())
    text->SetText(UiTexts::Format(UiTexts::FormatSellPrice(), UiTexts::Number(data_.sellPrice)));
}

void UINpcSellItem::OnClickBuy() {
  const BaseItem* item = data_.item;
  if (!item) {
    kLog.Warning("Cannot buy item, the item data is empty");
    return;
  }
  const int16_t maxStack = item->GetMaxStack();
  // Items that do not stack skip the question. With a maximum stack of 20 the dialog opens
  // instead, and nothing is sent until it is confirmed.
  if (maxStack == 1) {
    if (INpcDialogClient* client = Buyer()) client->CallServerBuyNpcItem(indexOfData, 1);
    return;
  }
  auto* dialog = GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog::Instance();
  if (!dialog) {
    kLog.Warning("Cannot ask for the amount to buy: there is no dialog service");
    return;
  }
  // The field turns an amount above one stack into the stack's size: the description says so.
  const std::string description = UiTexts::BuyItemDescription() + "\n" +
                                  UiTexts::Format(UiTexts::FormatBuyItemLimit(), {UiTexts::Number(maxStack)});
  dialog->ShowInputDialog(UiTexts::BuyItem(), description,
                          InputDialog::IntegerCallback([self = Engine::Ref<UINpcSellItem>(this)](int32_t amount) {
                            // The answer comes later, when this entry may be gone; the Ref then
                            // yields null and the answer is dropped.
                            if (UINpcSellItem* entry = self.Get()) entry->OnBuyAmountConfirmed(amount);
                          }),
                          std::optional<int32_t>(1), std::optional<int32_t>(maxStack), 1);
}

// Reads data_ and indexOfData as they are at confirmation, not as they were when the dialog
// opened. For a maximum stack of 20, amounts 1 to 20 pass, while 0 and 21 are dropped silently.
void UINpcSellItem::OnBuyAmountConfirmed(int32_t amount) {
  // The server checks the amount too; one purchase is at least one and at most one stack.
  if (amount < 1 || !data_.item || amount > data_.item->GetMaxStack()) return;
  // Buyer is asked at this point because the character may have died while the dialog was open.
  if (INpcDialogClient* client = Buyer()) client->CallServerBuyNpcItem(indexOfData, amount);
}

}  // namespace Varkendel
