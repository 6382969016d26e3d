#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Property {

class PropertyController;

// The purchase screen a property offers to a player who does not own it. The property screens
// implement it; it is found as the world's single instance of this interface.
class IPropertyPurchaseOffer {
 public:
  virtual ~IPropertyPurchaseOffer() = default;

  static IPropertyPurchaseOffer* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IPropertyPurchaseOffer>() : nullptr;
  }

  // Does nothing while the screen is visible, also for another property.
  virtual void OpenPropertyPurchaseScreen(PropertyController& controller) = 0;
  virtual bool PurchaseScreenVisible() const = 0;
};

// The overlay pieces interiors use: the input-blocking loading overlay while furniture loads and
// the fade when the avatar is moved in. The overlay screen implements it.
class IInteriorOverlay {
 public:
  virtual ~IInteriorOverlay() = default;

  static IInteriorOverlay* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IInteriorOverlay>() : nullptr;
  }

  virtual void ShowLoadingOverlay() = 0;
  virtual void HideLoadingOverlay() = 0;
  virtual void PlayFade() = 0;
};

}  // namespace GameAssets::Scripts::Property
