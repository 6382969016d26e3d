#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Economy {

// The screens the economy opens by itself, which stand above it. Each registers itself as the
// world's single instance of its interface; a missing one is skipped. (The store opens through
// the screen instances, as a store button opens it.)

// The help screen's panels shown the first time health or energy runs low.
class IHelpPanels {
 public:
  virtual ~IHelpPanels() = default;
  static IHelpPanels* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IHelpPanels>() : nullptr;
  }
  virtual void ShowHealthPanel() = 0;
  virtual void ShowEnergyPanel() = 0;
};

// The vehicle evacuation screen, offered when the fuel cannot pay for a trip.
class IVehicleEvacuation {
 public:
  virtual ~IVehicleEvacuation() = default;
  static IVehicleEvacuation* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IVehicleEvacuation>() : nullptr;
  }
  virtual void ShowEvacuationScreen() = 0;
};

// The store's offer that waits for its rewarded ad.
class IStorePendingItem {
 public:
  virtual ~IStorePendingItem() = default;
  static IStorePendingItem* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IStorePendingItem>() : nullptr;
  }
  // Grants the pending offer once and clears it; nothing when none is pending.
  virtual void ConfirmPendingItemPurchase() = 0;
};

}  // namespace GameAssets::Scripts::Economy
