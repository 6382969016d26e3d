/*
 * Fills the offer screen for one home and drives its buy and visit buttons. Opening stores the
 * property's controller in the locations manager, shows the window and then copies the home's
 * record into the widgets. The buy press reads that stored controller back and hands it to the
 * economy's purchase, so the two steps share the home through the manager rather than through a
 * field here. Setup and teardown run in full on the registered instance alone.
 */
#include "screens/garage/PropertyPurchaseScreen.h"

#include <functional>
#include <string_view>

#include "definitions/driving/PropertyData.h"
#include "definitions/driving/ReferenceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/map/LocationsManager.h"
#include "progress/property/PropertyController.h"
#include "screens/garage/GarageCalls.h"
#include "screens/garage/GarageTexts.h"
#include "screens/garage/PropertyTexts.h"
#include "systems/economy/EconomyManager.h"
#include "systems/economy/GarageCheckout.h"
#include "systems/economy/PropertyPurchase.h"
#include "systems/economy/PropertyPurchaseServices.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/OverlayScreen.h"

namespace GameAssets::Scripts::Interface {

namespace {

// Handler for both the open and the close event; without an overlay the screen changes with no
// fade.
void Fade() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
}

// Adds the action when the path leads to an object with a button; otherwise the screen runs
// without that control.
void BindClick(Engine::GameObject& screen, std::string_view path, std::function<void()> action) {
  if (Engine::GameObject* go = ChildBinding::Find(screen, path))
    if (auto* button = go->GetComponent<Engine::Button>()) button->onClick.Add(std::move(action));
}

}  // namespace

void PropertyPurchaseScreen::Awake() {
  // A rejected duplicate leaves here before it registers the offer or adds fade handlers, which is
  // why OnDestroy has nothing to undo for it.
  if (!KeepFirstScreen(*this)) return;
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(purchasePropertyPanel, self, "Window/Panel");
  ChildBinding::Bind(propertyPhotoImage, self, "Window/Photo");
  ChildBinding::Bind(propertyPlanImage, self, "Window/Plan");
  ChildBinding::Bind(currencyTypeImage, self, "Window/CurrencyIcon");
  ChildBinding::Bind(propertyPriceText, self, "Window/Price");
  ChildBinding::Bind(propertyLevelText, self, "Window/Level");
  ChildBinding::Bind(energyRestoreRateText, self, "Window/Recovery");
  ChildBinding::Bind(buyButton, self, "Window/Buy");
  ChildBinding::Bind(visitButton, self, "Window/Visit");
  GetWorld().RegisterSingle<Property::IPropertyPurchaseOffer>(this);
  openHandle_ = OnOpenCallback.Add(Fade);
  closeHandle_ = OnCloseCallback.Add(Fade);
  ScreenBase::Awake();
}

void PropertyPurchaseScreen::Start() {
  if (!IsFirstInstance()) return;
  Engine::GameObject& self = GetGameObject();
  BindClick(self, "Window/Buy", [this] { PurchaseProperty(); });
  // Visit and Close share this handler, so neither can hide the window while a load is running.
  const auto close = [this] {
    if (!GarageCalls::Loading()) Hide();
  };
  BindClick(self, "Window/Visit", close);
  BindClick(self, "Window/Close", close);
}

void PropertyPurchaseScreen::OnDestroy() {
  // Without this check a duplicate being destroyed would go on to the unregistering meant for the
  // surviving screen.
  if (!IsFirstInstance()) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  GetWorld().UnregisterSingle<Property::IPropertyPurchaseOffer>(this);
  GetWorld().UnregisterSingle(this);
}

// Exactly one of the two buttons is requested visible, and the selection moves to that one so it
// never stays on the button just hidden.
void PropertyPurchaseScreen::ShowBuy(bool buy) {
  GarageCalls::SetActive(buyButton, buy);
  GarageCalls::SetActive(visitButton, !buy);
  GarageCalls::SetNewSelection(buy ? buyButton : visitButton);
}

void PropertyPurchaseScreen::OpenPropertyPurchaseScreen(Property::PropertyController& controller) {
  if (IsVisible()) return;
  // Stored for PurchaseProperty, which finds the home to buy here; with no manager the offer still
  // opens but a buy press does nothing.
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance())
    locations->currentPropertyController = &controller;
  Show();
  ShowBuy(true);
  GarageCalls::SetActive(purchasePropertyPanel, true);
  const Data::PropertyData* home = controller.propertyData;
  // The window is already up at this point, so a controller without a record leaves the photo,
  // price and texts as they were.
  if (!home) return;
  if (Engine::Image* photo = propertyPhotoImage.Get()) photo->sprite = home->entityIcon.key;
  if (Engine::Image* plan = propertyPlanImage.Get()) plan->sprite = home->propertyPlanL6.key;
  if (Engine::Image* currency = currencyTypeImage.Get())
    if (const Managers::ReferenceManager* references = Managers::ReferenceManager::Instance())
      currency->sprite = references->CurrencyIconMono(home->currencyType).key;
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  const int32_t price = economy ? economy->Prices().PropertyPrice(home->propertyPriceTier) : 0;
  if (Engine::Text* text = propertyPriceText.Get()) text->SetText(GarageTexts::Price(price));
  // Zero level points gives the unfurnished level, although the plan above is the one for six
  // points.
  const int32_t level = PropertyTexts::Level(*home, 0);
  if (Engine::Text* text = propertyLevelText.Get()) text->SetText(PropertyTexts::LevelText(level));
  if (Engine::Text* text = energyRestoreRateText.Get()) text->SetText(PropertyTexts::RecoveryText(level));
}

void PropertyPurchaseScreen::PurchaseProperty() {
  if (GarageCalls::Loading()) return;
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  Property::PropertyController* controller = locations ? locations->currentPropertyController.Get() : nullptr;
  if (!controller) return;
  Economy::GarageCheckout checkout;
  Economy::PropertyPurchaseServices services;
  // Any result other than None returns before the buttons swap, so the player can press buy again.
  if (Economy::PropertyPurchase::Buy(*controller, checkout, services) != Economy::PurchaseRefusal::None) return;
  ShowBuy(false);
}

}  // namespace GameAssets::Scripts::Interface
