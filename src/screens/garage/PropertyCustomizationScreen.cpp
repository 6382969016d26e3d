/*
 * Offers furnishing sets for a home and shows the plan, level and recovery rate that the previewed
 * set would give. OpenPropertyCustomization sets the owner and shows the screen; the base class
 * then handles the list, and each preview comes back through a callback to
 * OpenPreviewCustomization. Only the first instance binds its children, subscribes and registers
 * itself as the world's customization screen.
 */
#include "screens/garage/PropertyCustomizationScreen.h"

#include <array>

#include "definitions/driving/CustomizationData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/map/LocationsManager.h"
#include "progress/property/PropertyController.h"
#include "screens/garage/CustomizationButton.h"
#include "screens/garage/PropertyTexts.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/OverlayScreen.h"

namespace GameAssets::Scripts::Interface {

namespace {

// Serves both opening and closing, and does nothing without an overlay.
void Fade() {
  if (OverlayScreen* overlay = OverlayScreen::Instance()) overlay->FadeOut();
}

// The plan of a home furnished with a set of these level points; none outside 0 to 6.
const Engine::AssetReference* PlanFor(const Data::PropertyData& home, int32_t levelPoints) {
  // The position in the array is the level points value, so the order of the plans matters.
  const std::array<const Engine::AssetReference*, 7> plans{
      &home.propertyPlanL0, &home.propertyPlanL1, &home.propertyPlanL2, &home.propertyPlanL3,
      &home.propertyPlanL4, &home.propertyPlanL5, &home.propertyPlanL6};
  return levelPoints >= 0 && levelPoints < static_cast<int32_t>(plans.size()) ? plans[levelPoints] : nullptr;
}

}  // namespace

void PropertyCustomizationScreen::Awake() {
  VehiclePartScreenOf<PropertyCustomizationScreen>::Awake();
  // The base hook runs first even for a duplicate, which then stops here before it can register
  // over the first instance.
  if (!IsFirstInstance()) return;
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(propertyLevelText, self, "Window/Level");
  ChildBinding::Bind(energyRestoreRateText, self, "Window/Recovery");
  ChildBinding::Bind(planPreview, self, "Window/Plan");
  GetWorld().RegisterSingle<Property::IPropertyCustomizationScreen>(this);
}

void PropertyCustomizationScreen::Start() {
  // These handlers are added before the base start hook subscribes its own open handler, so the
  // preview callback is in place before any part is previewed.
  if (IsFirstInstance()) {
    fadeOpenHandle_ = OnOpenCallback.Add(Fade);
    fadeCloseHandle_ = OnCloseCallback.Add(Fade);
    previewHandle_ = OnPreviewCustomizationCallback.Add([this] { OpenPreviewCustomization(); });
  }
  VehiclePartScreenOf<PropertyCustomizationScreen>::Start();
}

void PropertyCustomizationScreen::OnDestroy() {
  // Mirrors Awake and Start: a duplicate subscribed and registered nothing, so it has nothing to
  // undo.
  if (IsFirstInstance()) {
    OnOpenCallback.Remove(fadeOpenHandle_);
    OnCloseCallback.Remove(fadeCloseHandle_);
    OnPreviewCustomizationCallback.Remove(previewHandle_);
    GetWorld().UnregisterSingle<Property::IPropertyCustomizationScreen>(this);
  }
  VehiclePartScreenOf<PropertyCustomizationScreen>::OnDestroy();
}

// Copies the registry's list in its own order, which gives the entries their positions; without a
// registry the list is empty.
std::vector<const Data::CustomizationData*> PropertyCustomizationScreen::Parts() const {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  if (!locations) return {};
  return {locations->propertyCustomizationsData.begin(), locations->propertyCustomizationsData.end()};
}

void PropertyCustomizationScreen::OpenPropertyCustomization(Data::PropertyData* entity) {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Property::PropertyController* home = locations ? locations->currentPropertyController.Get() : nullptr;
  if (!home || !entity) return;
  // A home with no set fitted counts as 0 points. One above the limit is already furnished too
  // far, and the screen doesn't open.
  const int32_t installed = home->currentCustomization ? home->currentCustomization->levelPoints : 0;
  if (installed > kMostLevelPointsToFurnish) return;
  // Must be set before Show, because the open handler refills the entries for this owner.
  customizationOwnerEntity = entity;
  Show();
}

// Reads the selection that PreviewCustomization stored just before it invoked the callback.
void PropertyCustomizationScreen::OpenPreviewCustomization() {
  const CustomizationButton* selected = currentSelectionButton.Get();
  const auto* home = dynamic_cast<const Data::PropertyData*>(customizationOwnerEntity);
  if (!selected || !selected->customizationData || !home) return;
  const int32_t points = selected->customizationData->levelPoints;
  // Points outside 0 to 6 have no plan, so the previous picture stays while the level and recovery
  // texts are still updated.
  if (Engine::Image* plan = planPreview.Get())
    if (const Engine::AssetReference* picture = PlanFor(*home, points)) plan->sprite = picture->key;
  const int32_t level = PropertyTexts::Level(*home, points);
  if (Engine::Text* text = propertyLevelText.Get()) text->SetText(PropertyTexts::LevelText(level));
  if (Engine::Text* text = energyRestoreRateText.Get()) text->SetText(PropertyTexts::RecoveryText(level));
}

}  // namespace GameAssets::Scripts::Interface
