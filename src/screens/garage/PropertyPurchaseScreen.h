#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "progress/property/IPropertyScreens.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

// The offer of a home to a player who does not own it: its photo, its fully furnished plan, its
// price in its currency, its base level and energy recovery, and the buy button; after a purchase
// the buy button gives way to the visit button, which closes the screen so the interior lets the
// new owner in. What a purchase pays, grants and saves is Economy::PropertyPurchase's. One per
// process, kept across scene loads; a later instance destroys its own object. Unset references
// are taken from the children of "Window": "Panel", "Photo", "Plan", "CurrencyIcon", "Price",
// "Level", "Recovery", "Buy", "Visit"; "Buy", "Visit" and "Close" are bound at start.
class PropertyPurchaseScreen : public ScreenBase, public Property::IPropertyPurchaseOffer {
 public:
  static PropertyPurchaseScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<PropertyPurchaseScreen>() : nullptr;
  }

  Engine::Ref<Engine::GameObject> purchasePropertyPanel;
  Engine::Ref<Engine::Image> propertyPhotoImage;
  Engine::Ref<Engine::Image> propertyPlanImage;
  Engine::Ref<Engine::Image> currencyTypeImage;
  Engine::Ref<Engine::Text> propertyPriceText;
  Engine::Ref<Engine::Text> propertyLevelText;
  Engine::Ref<Engine::Text> energyRestoreRateText;
  Engine::Ref<Engine::GameObject> buyButton;
  Engine::Ref<Engine::GameObject> visitButton;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
  }

  // Nothing while the screen is visible, also for another property.
  void OpenPropertyPurchaseScreen(Property::PropertyController& controller) override;
  bool PurchaseScreenVisible() const override { return IsVisible(); }
  // The buy button: pays for the current property; a refused payment leaves the offer as it is.
  void PurchaseProperty();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool IsFirstInstance() const { return GetWorld().Single<PropertyPurchaseScreen>() == this; }
  void ShowBuy(bool buy);

  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
