#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/net/NetTypes.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class Transform;
}

namespace Varkendel {

class TextWrapper;
class UICashShopItem;
class UICashShopSelectionManager;
class UIList;
struct ResponseCashShopInfoMessage;
struct ResponseCashShopBuyMessage;

// The cash shop: on every activation it asks the server for the offers and the player's cash,
// lists the offers the client knows, shows the selected one in the detail dialog and buys an
// offer by its data id. Answers show in the shared message dialog; only a Success without an
// error counts as one, and after a purchase the shop asks again for the new cash.
//
// Unset references are taken from the children "Window/ItemDialog", "Window/ItemTemplate",
// "Window/Items" and "Window/Cash" when it is created; a dialog of its own without a shop set
// buys through this one.
class UICashShop : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  Engine::Ref<UICashShopItem> uiCashShopItemDialog;
  Engine::Ref<UICashShopItem> uiCashShopItemPrefab;
  Engine::Ref<Engine::Transform> uiCashShopItemContainer;
  Engine::Ref<TextWrapper> uiTextCash;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("uiCashShopItemDialog", uiCashShopItemDialog);
    v("uiCashShopItemPrefab", uiCashShopItemPrefab);
    v("uiCashShopItemContainer", uiCashShopItemContainer);
    v("uiTextCash", uiTextCash);
  }

  // The pooled list of the offers, made on first use.
  UIList* CacheCashShopList();
  // The selection manager of this object (added when there is none), always selecting one.
  UICashShopSelectionManager* CacheCashShopSelectionManager();

  void RefreshCashShopInfo();
  void Buy(int32_t dataId);
  void ResponseCashShopInfo(Engine::AckResponseCode responseCode, const ResponseCashShopInfoMessage& message);
  void ResponseCashShopBuy(Engine::AckResponseCode responseCode, const ResponseCashShopBuyMessage& message);
  void OnSelectCashShopItem(UICashShopItem* ui);
  void OnDeselectCashShopItem(UICashShopItem* ui);
  void OnCashShopItemDialogHide();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowMessage(const std::string& title, const std::string& description);
  void AddDialogHideListener();
  void RemoveDialogHideListener();

  Engine::Ref<UIList> list_;
  Engine::Event<UICashShopItem*>::Handle selectHandle_ = 0;
  Engine::Event<UICashShopItem*>::Handle deselectHandle_ = 0;
  Engine::Event<>::Handle dialogHideHandle_ = 0;
};

}  // namespace Varkendel
