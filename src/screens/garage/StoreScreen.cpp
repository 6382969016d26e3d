/*
 * Runs the store's offers from selection to payout. The arrows, the opening routine and a pressed
 * offer all go through SetActiveButton, which sets `currentSelection` and `currentButton`.
 * ButtonBuy acts on the current offer and leaves it in `pendingStoreItem`;
 * ConfirmPendingItemPurchase, reached through IStorePendingItem, pays it. Awake registers the
 * first instance with the world and ScreenInstances, and OnDestroy takes it out again.
 */
#include "screens/garage/StoreScreen.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "screens/garage/StoreButton.h"
#include "systems/economy/AdvertisementManager.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/ScreenInstances.h"

namespace GameAssets::Scripts::Interface {

// False for a later instance, whose Start and OnDestroy then do nothing; without the check its
// destruction would unregister the screen in use.
bool StoreScreen::IsFirstInstance() const { return GetWorld().Single<StoreScreen>() == this; }

void StoreScreen::Awake() {
  if (!KeepFirstScreen(*this)) return;
  Engine::World& world = GetWorld();
  world.RegisterSingle<Economy::IStorePendingItem>(this);
  if (storeButtons.empty())
    for (StoreButton* offer : GetGameObject().GetComponentsInChildren<StoreButton>(true))
      storeButtons.emplace_back(offer);
  ScreenBase::Awake();
  openHandle_ = OnOpenCallback.Add([this] { OnOpenStoreScreen(); });
  closeHandle_ = OnCloseCallback.Add([this] { OnCloseStoreScreen(); });
  // Other code shows and hides the store by its screen type through these two callbacks. Each
  // holds a Ref, so a call after the screen is gone has no effect.
  ScreenInstances::Of(world).Register(ScreenType::Store, {[self = Engine::Ref<StoreScreen>(this)] {
                                                            if (StoreScreen* s = self.Get()) s->Show();
                                                          },
                                                          [self = Engine::Ref<StoreScreen>(this)] {
                                                            if (StoreScreen* s = self.Get()) s->Hide();
                                                          }});
}

void StoreScreen::Start() {
  if (!IsFirstInstance()) return;
  Engine::GameObject& self = GetGameObject();
  const auto bind = [&self](const char* name, std::function<void()> action) {
    Engine::GameObject* object = ChildBinding::Find(self, std::string("Window/") + name);
    // A name with no child, or a child without a Button, is skipped and the remaining buttons are
    // still bound.
    if (Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr)
      button->onClick.Add(std::move(action));
  };
  bind("Previous", [this] { ButtonPrevious(); });
  bind("Next", [this] { ButtonNext(); });
  bind("Buy", [this] { ButtonBuy(); });
  bind("Close", [this] {
    if (!InterfaceManager::LoadingNow()) Hide();
  });
}

void StoreScreen::OnDestroy() {
  // Has to come before the unregistering at the end, because IsFirstInstance compares this screen
  // with the world's entry.
  if (!IsFirstInstance()) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  Engine::World& world = GetWorld();
  ScreenInstances::Of(world).Unregister(ScreenType::Store);
  world.UnregisterSingle<Economy::IStorePendingItem>(this);
  world.UnregisterSingle(this);
}

void StoreScreen::OnOpenStoreScreen() { StartCoroutine(OnOpenStoreScreenEnum()); }

Engine::Routine StoreScreen::OnOpenStoreScreenEnum() {
  co_await Engine::WaitForSecondsRealtime(kResetSelectionSeconds);
  currentSelection = 0;
  if (!storeButtons.empty()) SetActiveButton(storeButtons[0].Get());
}

void StoreScreen::ButtonNext() {
  if (InterfaceManager::LoadingNow()) return;
  // Stops at the last offer without wrapping: with three offers, index 2 gives 3 >= 3 and returns.
  // An empty list returns too, as 1 >= 0.
  if (currentSelection + 1 >= static_cast<int32_t>(storeButtons.size())) return;
  ++currentSelection;
  SetActiveButton(storeButtons[static_cast<size_t>(currentSelection)].Get());
}

void StoreScreen::ButtonPrevious() {
  if (InterfaceManager::LoadingNow()) return;
  if (currentSelection <= 0) return;
  --currentSelection;
  SetActiveButton(storeButtons[static_cast<size_t>(currentSelection)].Get());
}

void StoreScreen::SetActiveButton(StoreButton* button) {
  if (!button) return;
  // The loop has no break, so a later match overwrites an earlier one: with the same type at 0 and
  // 1, either button ends at index 1. References whose offer is gone are passed over.
  for (size_t i = 0; i < storeButtons.size(); ++i) {
    StoreButton* offer = storeButtons[i].Get();
    if (!offer || offer->itemType != button->itemType) continue;
    currentSelection = static_cast<int32_t>(i);
    currentButton = offer;
  }
}

void StoreScreen::StoreItemPressed(StoreButton* button) {
  SetActiveButton(button);
  ButtonBuy();
}

void StoreScreen::ButtonBuy() {
  if (InterfaceManager::LoadingNow()) return;
  StoreButton* current = currentButton.Get();
  if (!current) {
    if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayFailedSound();
    return;
  }
  // An earlier offer stops waiting here, before the type is looked at, so pressing a None offer or
  // one of an unknown type leaves nothing to confirm.
  pendingStoreItem = nullptr;
  switch (current->itemType) {
    case Data::StoreItemType::None: return;
    case Data::StoreItemType::CashForAds:
      if (Economy::AdvertisementManager* ads = Economy::AdvertisementManager::Instance()) ads->ShowRewardAd();
      pendingStoreItem = current;
      return;
  }
  // Reached only by a value that matches no case above, since both cases return.
  throw std::out_of_range("itemType: " + std::to_string(static_cast<int32_t>(current->itemType)) +
                          " is no store item type");
}

void StoreScreen::ConfirmPendingItemPurchase() {
  StoreButton* pending = pendingStoreItem.Get();
  // A confirmation with no offer waiting, or a second one for the same offer, ends here without a
  // grant.
  if (!pending) return;
  // Cleared first: the grant is paid once whatever the offer does meanwhile.
  pendingStoreItem = nullptr;
  pending->ObtainStoreItem();
}

}  // namespace GameAssets::Scripts::Interface
