#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "systems/economy/IWalletScreens.h"
#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

class StoreButton;

// Where the player earns cash by watching a rewarded ad. It opens from any store button and by
// itself when a cash or crypto payment fails. 0.1 s of real time after each opening the first
// offer is current. At most one offer waits for its ad (`pendingStoreItem`); the next press
// clears it. One per process, kept across scene loads; a later instance destroys its own object.
class StoreScreen : public ScreenBase, public Economy::IStorePendingItem {
 public:
  static constexpr float kResetSelectionSeconds = 0.1f;

  static StoreScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<StoreScreen>() : nullptr;
  }

  // In display order; when the scene sets none, the offers found under the screen, in tree order.
  std::vector<Engine::Ref<StoreButton>> storeButtons;
  int32_t currentSelection = 0;
  Engine::Ref<StoreButton> currentButton;
  Engine::Ref<StoreButton> pendingStoreItem;

  void OnOpenStoreScreen();
  void OnCloseStoreScreen() {}
  Engine::Routine OnOpenStoreScreenEnum();

  // Button handlers (they return at once while loading is in progress).
  void ButtonNext();
  void ButtonPrevious();
  // Without a current offer (before the first opening): the failed sound. A type outside
  // StoreItemType throws std::out_of_range.
  void ButtonBuy();

  // The last offer of `button`'s item type becomes current.
  void SetActiveButton(StoreButton* button);
  void StoreItemPressed(StoreButton* button);
  void ConfirmPendingItemPurchase() override;

 protected:
  // The offers found under the screen when the scene sets none; the window's buttons "Previous",
  // "Next", "Buy" and "Close" are bound when it starts.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool IsFirstInstance() const;

  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
