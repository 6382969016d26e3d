/*
 * Runs the cash shop window as a loop of requests and answers. Enabling it hooks up the selection
 * manager and the dialog, then requests the offers; the answer fills the cash text and rebuilds
 * the rows. Selecting a row opens the detail dialog with that row's record, and deselecting hides
 * it. Buy sends an offer's id, and a successful answer starts a new request for the offers. The
 * dialog and the selection mirror each other, so the dialog's close listener is detached whenever
 * the code itself hides the dialog in response to a deselection.
 */
#include "screens/shop/UICashShop.h"

#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/items/CashShopItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "net/BaseGameNetworkManager.h"
#include "net/messages/GameMessages.h"
#include "screens/shop/ShopTexts.h"
#include "screens/shop/UICashShopItem.h"
#include "screens/shop/UICashShopSelectionManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

namespace {

const Engine::Logger kLog("UICashShop");

using Code = Engine::AckResponseCode;
using BuyError = ResponseCashShopBuyMessage::Error;

// An error without a case here, None included, gives an empty description.
std::string BuyErrorText(BuyError error) {
  switch (error) {
    case BuyError::UserNotFound: return ShopTexts::ErrorUserNotFound();
    case BuyError::ItemNotFound: return ShopTexts::ErrorItemNotFound();
    case BuyError::NotEnoughCash: return ShopTexts::ErrorNotEnoughCash();
    case BuyError::CannotCarryAllRewards: return ShopTexts::ErrorCannotCarryAllRewards();
    default: return std::string();
  }
}

}  // namespace

void UICashShop::Awake() {
  using GameAssets::Scripts::Interface::ChildBinding;
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(uiCashShopItemDialog, self, "Window/ItemDialog");
  ChildBinding::Bind(uiCashShopItemPrefab, self, "Window/ItemTemplate");
  ChildBinding::Bind(uiCashShopItemContainer, self, "Window/Items");
  ChildBinding::Bind(uiTextCash, self, "Window/Cash");
  if (UICashShopItem* dialog = uiCashShopItemDialog.Get()) {
    // The shop's own dialog buys through it; it opens with a selection only.
    if (!dialog->uiCashShop) dialog->uiCashShop = this;
    dialog->Hide();
  }
  ScreenBase::Awake();
}

// The template and the container are read once, when the list is made. Changing either reference
// afterwards does not reach an existing list.
UIList* UICashShop::CacheCashShopList() {
  if (!list_) {
    UIList* list = GetGameObject().AddComponent<UIList>();
    list->uiPrefab = uiCashShopItemPrefab ? &uiCashShopItemPrefab->GetGameObject() : nullptr;
    list->uiContainer = uiCashShopItemContainer.Get();
    list_ = list;
  }
  return list_.Get();
}

UICashShopSelectionManager* UICashShop::CacheCashShopSelectionManager() {
  auto* manager = GetGameObject().GetComponent<UICashShopSelectionManager>();
  if (!manager) manager = GetGameObject().AddComponent<UICashShopSelectionManager>();
  // Set on every call, so a manager authored with another mode is switched to single selection
  // too.
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

void UICashShop::OnEnable() {
  UICashShopSelectionManager* manager = CacheCashShopSelectionManager();
  // OnDisable leaves the select and deselect listeners attached, so the old handle is removed
  // before a new one is added. Otherwise each reopening of the shop would add one more call per
  // selection.
  manager->eventOnSelect.Remove(selectHandle_);
  selectHandle_ = manager->eventOnSelect.Add([this](UICashShopItem* ui) { OnSelectCashShopItem(ui); });
  manager->eventOnDeselect.Remove(deselectHandle_);
  deselectHandle_ = manager->eventOnDeselect.Add([this](UICashShopItem* ui) { OnDeselectCashShopItem(ui); });
  AddDialogHideListener();
  RefreshCashShopInfo();
}

void UICashShop::OnDisable() {
  // The dialog listener goes first, so the deselection below cannot come back through the dialog's
  // close event. OnDeselectCashShopItem then finds the handle at 0 and does not attach it again.
  RemoveDialogHideListener();
  CacheCashShopSelectionManager()->DeselectSelectedUI();
}

void UICashShop::AddDialogHideListener() {
  UICashShopItem* dialog = uiCashShopItemDialog.Get();
  if (!dialog) return;
  // Removing the previous handle first keeps at most one close listener of this shop on the
  // dialog, even when this is called twice in a row.
  dialog->OnCloseCallback.Remove(dialogHideHandle_);
  dialogHideHandle_ = dialog->OnCloseCallback.Add([this] { OnCashShopItemDialogHide(); });
}

void UICashShop::RemoveDialogHideListener() {
  if (UICashShopItem* dialog = uiCashShopItemDialog.Get()) dialog->OnCloseCallback.Remove(dialogHideHandle_);
  dialogHideHandle_ = 0;
}

void UICashShop::RefreshCashShopInfo() {
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  if (!manager) {
    kLog.Warning("Cannot ask for the cash shop's offers: there is no network manager");
    return;
  }
  manager->RequestCashShopInfo(
      [self = Engine::Ref<UICashShop>(this)](Code code, const ResponseCashShopInfoMessage& message) {
        // The answer arrives later, and the shop may be gone by then; the Ref is checked at that
        // point instead of capturing a raw pointer. Buy does the same.
        if (UICashShop* shop = self.Get()) shop->ResponseCashShopInfo(code, message);
      });
}

void UICashShop::Buy(int32_t dataId) {
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  if (!manager) {
    kLog.Warning("Cannot buy from the cash shop: there is no network manager");
    return;
  }
  manager->RequestCashShopBuy(
      dataId, [self = Engine::Ref<UICashShop>(this)](Code code, const ResponseCashShopBuyMessage& message) {
        if (UICashShop* shop = self.Get()) shop->ResponseCashShopBuy(code, message);
      });
}

void UICashShop::ShowMessage(const std::string& title, const std::string& description) {
  if (auto* dialog = GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog::Instance())
    dialog->ShowMessageDialog(title, description, true, false, false, false);
  else kLog.Warning("Cannot tell the player: " + description);
}

void UICashShop::ResponseCashShopInfo(Code code, const ResponseCashShopInfoMessage& message) {
  // Tested before the general check, which would also catch a timeout but show the less exact
  // message.
  if (code == Code::Timeout) {
    ShowMessage(ShopTexts::LabelError(), ShopTexts::ErrorConnectionTimeout());
    return;
  }
  // Only a Success without an error is one: an unknown code, Default or a Success that carries
  // an error leave the list and the cash as they were.
  if (code != Code::Success || message.error != ResponseCashShopInfoMessage::Error::None) {
    ShowMessage(ShopTexts::LabelError(), ShopTexts::ErrorCannotGetCashShopInfo());
    return;
  }
  if (TextWrapper* cash = uiTextCash.Get())
    cash->SetText(UiTexts::Format(ShopTexts::kFormatCash, UiTexts::N0(message.cash, false)));

  // Ids that the client's registry does not know are left out, so row numbers count known offers
  // rather than received ids. With ids 5, 9 and 12 and no record for 9, the offer 12 becomes row
  // 1.
  std::vector<const CashShopItem*> items;
  for (const int32_t dataId : message.cashShopItemIds) {
    CashShopItem* item = nullptr;
    if (GameInstance::CashShopItems().TryGetValue(dataId, item) && item) items.push_back(item);
  }
  UICashShopSelectionManager* manager = CacheCashShopSelectionManager();
  // The index has to be read before the deselection and Clear below, which drop what it is read
  // from. The selection is restored by position, not by offer: if row 2 was selected, the new row
  // 2 is selected after the rebuild.
  const int32_t selectedIndex = manager->IndexOf(manager->SelectedUI());
  manager->DeselectSelectedUI();
  manager->Clear();
  UIList* list = CacheCashShopList();
  list->Generate<const CashShopItem*>(items, FilterCategory::None,
                                      [&](int32_t index, const CashShopItem* const& item, Engine::GameObject* row) {
                                        UICashShopItem* ui = row ? row->GetComponent<UICashShopItem>() : nullptr;
                                        if (!ui) return;
                                        // A generated row gets its shop here, because OnClickBuy
                                        // does nothing without one.
                                        ui->uiCashShop = this;
                                        ui->SetData(item);
                                        ui->Show();
                                        manager->Add(ui);
                                        // Selecting comes last, since the row must already be in
                                        // the manager and OnSelectCashShopItem ignores a row that
                                        // has no data yet.
                                        if (index == selectedIndex) ui->OnClickSelect();
                                      });
}

void UICashShop::ResponseCashShopBuy(Code code, const ResponseCashShopBuyMessage& message) {
  if (code == Code::Timeout) {
    ShowMessage(ShopTexts::LabelError(), ShopTexts::ErrorConnectionTimeout());
    return;
  }
  if (code != Code::Success || message.error != BuyError::None) {
    ShowMessage(ShopTexts::LabelError(), BuyErrorText(message.error));
    return;
  }
  ShowMessage(ShopTexts::LabelSuccess(), ShopTexts::SuccessCashShopBuy());
  RefreshCashShopInfo();
}

void UICashShop::OnSelectCashShopItem(UICashShopItem* ui) {
  UICashShopItem* dialog = uiCashShopItemDialog.Get();
  // A row without a record leaves the dialog as it is, instead of opening it empty.
  if (!dialog || !ui || !ui->Data()) return;
  dialog->selectionManager = CacheCashShopSelectionManager();
  // Shown first, so a dialog that wakes only now has its views bound before it draws the record.
  dialog->Show();
  dialog->SetData(ui->Data());
}

void UICashShop::OnDeselectCashShopItem(UICashShopItem* /*ui*/) {
  UICashShopItem* dialog = uiCashShopItemDialog.Get();
  if (!dialog) return;
  // Hiding raises the dialog's close event, which would deselect once more.
  const bool listening = dialogHideHandle_ != 0;
  // This also sets the handle to 0, which is why its state is saved on the line above.
  RemoveDialogHideListener();
  dialog->Hide();
  // Attached again only if it was attached before. During OnDisable it was already removed, and it
  // must stay off until the next OnEnable.
  if (listening) AddDialogHideListener();
}

// Closing the dialog clears the list's selection, so no row stays marked for a dialog that is no
// longer open.
void UICashShop::OnCashShopItemDialogHide() { CacheCashShopSelectionManager()->DeselectSelectedUI(); }

}  // namespace Varkendel
