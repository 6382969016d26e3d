/*
 * Shows what one store offer grants and passes its press on to the store. Each activation reads
 * the amount for the item type from StoreRewardLedger into `_earning` and the label. A press goes
 * to StoreScreen, which makes the offer current and starts it; once the purchase is confirmed, the
 * store calls ObtainStoreItem and the ledger makes the grant.
 */
#include "screens/garage/StoreButton.h"

#include "definitions/driving/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "screens/garage/StoreScreen.h"
#include "systems/economy/StoreRewardLedger.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Interface {

void StoreButton::Awake() {
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(earningTag, self, "Earning");
  ChildBinding::Bind(saleTag, self, "SaleFrame/Sale");
  ChildBinding::Bind(currencyIcon, self, "Icon");
  ChildBinding::Bind(button, self, "");
  if (Engine::Button* b = button.Get())
    clickHandle_ = b->onClick.Add([self = Engine::Ref<StoreButton>(this)] {
      if (StoreButton* offer = self.Get()) offer->BuyStoreItem();
    });
}

void StoreButton::OnDestroy() {
  if (Engine::Button* b = button.Get(); b && clickHandle_) b->onClick.Remove(clickHandle_);
}

void StoreButton::OnEnable() {
  if (itemType == Data::StoreItemType::CashForAds)
    if (const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance())
      if (Engine::Image* icon = currencyIcon.Get()) icon->sprite = refs->cashMonoIcon.key;
  _earning = Economy::StoreRewardLedger::CurrentEarning(itemType);
  if (Engine::Text* tag = earningTag.Get()) tag->SetText(Engine::NumberText::Spaced(_earning, 0));
  // No offer of these types is on sale.
  if (Engine::Text* sale = saleTag.Get())
    if (Engine::Transform* frame = sale->GetTransform().Parent()) frame->GetGameObject().SetActive(false);
}

void StoreButton::BuyStoreItem() {
  // Checked before the pending offer is cleared, so a press during loading does not drop an offer
  // that waits for its ad.
  if (const InterfaceManager* manager = InterfaceManager::Instance(); manager && manager->loadingInProgress()) return;
  StoreScreen* store = StoreScreen::Instance();
  if (!store) return;
  store->pendingStoreItem = nullptr;
  store->StoreItemPressed(this);
}

// Passes the type and not `_earning`, so what is paid is the ledger's decision and not the figure
// last shown on the label.
void StoreButton::ObtainStoreItem() { Economy::StoreRewardLedger::GrantCurrent(itemType); }

}  // namespace GameAssets::Scripts::Interface
