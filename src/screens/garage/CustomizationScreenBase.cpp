/*
 * Drives a screen that lists the parts of one owner, previews the chosen one and hands select and
 * buy requests to the purchase code. Opening refreshes the entries, waits briefly and then
 * previews the active part; stepping also ends in PreviewCustomization, which sets the shared
 * selection that Button_Select and Button_Buy read later. Two kinds of number are in play:
 * `currentSelection` is a position in `customizationButtons`, while the `index` parameters are the
 * parts' `entityIndex`. The button handlers do nothing while the game is loading.
 */
#include "screens/garage/CustomizationScreenBase.h"

#include <string>

#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/garage/CustomizationButton.h"
#include "screens/garage/GarageCalls.h"
#include "screens/garage/GarageTexts.h"
#include "screens/garage/PartPurchaseServices.h"
#include "screens/garage/PropertyCustomizationScreen.h"
#include "screens/garage/SelectionScreen.h"
#include "screens/garage/VehicleCustomizationMenu.h"
#include "screens/garage/VehicleDataUi.h"
#include "screens/garage/VehiclePartScreens.h"
#include "systems/economy/GarageCheckout.h"
#include "systems/economy/PartPurchase.h"
#include "systems/vehicles/IPreviewCarLook.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Interface {

// Picks the screen by the part's dynamic type and returns that screen's instance, so callers must
// expect null both for an unknown kind and for a screen that is absent.
CustomizationScreenBase* CustomizationScreenBase::ScreenFor(const Data::CustomizationData& part) {
  if (dynamic_cast<const Data::EngineCustomizationData*>(&part)) return VehicleEngineScreen::Instance();
  if (dynamic_cast<const Data::TurboCustomizationData*>(&part)) return VehicleTurboScreen::Instance();
  if (dynamic_cast<const Data::WheelCustomizationData*>(&part)) return VehicleWheelsScreen::Instance();
  if (const auto* paint = dynamic_cast<const Data::PaintCustomizationData*>(&part)) {
    // Vinyls and plain paints share one data type, so the cast alone can't tell them apart and the
    // flag decides.
    if (paint->isVinyl) return VehicleVinylScreen::Instance();
    return VehiclePaintScreen::Instance();
  }
  if (dynamic_cast<const Data::PropertyCustomizationData*>(&part)) return PropertyCustomizationScreen::Instance();
  return nullptr;
}

void CustomizationScreenBase::Awake() {
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(buyButton, self, "Window/Buy");
  ChildBinding::Bind(previewIcon, self, "Window/PreviewIcon");
  ChildBinding::Bind(currencyIcon, self, "Window/CurrencyIcon");
  ChildBinding::Bind(itemPrice, self, "Window/Price");
  ChildBinding::Bind(selectButton, self, "Window/Select");
  ChildBinding::Bind(returnButton, self, "Window/Back");
  ChildBinding::Bind(customizationButtonsScroll, self, "Window/List");
  Engine::ScrollRect* scroll = customizationButtonsScroll.Get();
  // A content already set on the scroll view is kept; only an empty one is filled from the child,
  // since CenterScrollViewOnItem does nothing without it.
  if (scroll && !scroll->content)
    if (Engine::GameObject* content = ChildBinding::Find(self, "Window/List/Content"))
      scroll->content = content->GetComponent<Engine::RectTransform>();
  ScreenBase::Awake();
}

// Keeps the open handler's handle for OnDestroy, and records in `started_` that there is a
// subscription to remove.
void CustomizationScreenBase::Start() {
  started_ = true;
  openHandle_ = OnOpenCallback.Add([this] { OnOpenScreen(); });
  // Looks up a child button by path and ties its click to a member function. A missing child or
  // one without a Button is skipped, so a layout may leave buttons out.
  const auto bind = [this](const char* path, void (CustomizationScreenBase::*handler)()) {
    Engine::GameObject* object = ChildBinding::Find(GetGameObject(), path);
    if (Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr)
      button->onClick.Add([this, handler] { (this->*handler)(); });
  };
  bind("Window/Previous", &CustomizationScreenBase::Button_Previous);
  bind("Window/Next", &CustomizationScreenBase::Button_Next);
  bind("Window/Select", &CustomizationScreenBase::Button_Select);
  bind("Window/Buy", &CustomizationScreenBase::Button_Buy);
  bind("Window/Back", &CustomizationScreenBase::Button_Back);
}

void CustomizationScreenBase::OnDestroy() {
  // An object can be destroyed before its start hook ran, and then `openHandle_` belongs to no
  // subscription.
  if (started_) OnOpenCallback.Remove(openHandle_);
  ScreenBase::OnDestroy();
}

void CustomizationScreenBase::OnOpenScreen() { StartCoroutine(OnOpenScreenEnum()); }

// The entries are refreshed first because SetActiveItem picks by their `activeItem` flag. The wait
// between them counts real time, so it also ends while game time is paused.
Engine::Routine CustomizationScreenBase::OnOpenScreenEnum() {
  RefreshCustomizationItems(customizationOwnerEntity);
  co_await Engine::WaitForSecondsRealtime(kOpenDelaySeconds);
  SetActiveItem();
}

void CustomizationScreenBase::RefreshCustomizationItems(const EntityData* ownerEntity) {
  for (const Engine::Ref<CustomizationButton>& ref : customizationButtons)
    if (CustomizationButton* entry = ref.Get()) entry->SetCustomizationButton(entry->customizationData, ownerEntity);
  // Must come after the refill, because the sequence is worked out from the entries' active and
  // owned flags.
  if (isUnlockSequence) ApplyUnlockSequence();
}

// Works in two passes: the first finds the last active or owned position, the second locks around
// it. With five entries and position 2 the highest owned, 0 to 2 are locked without the padlock, 3
// is open and 4 is locked with it.
void CustomizationScreenBase::ApplyUnlockSequence() {
  // Starting at 0 means that with nothing active or owned, position 0 still counts as reached and
  // position 1 is the one left open.
  int32_t highest = 0;
  for (size_t p = 0; p < customizationButtons.size(); ++p) {
    const CustomizationButton* entry = customizationButtons[p].Get();
    if (entry && (entry->activeItem || entry->ownedItem)) highest = static_cast<int32_t>(p);
  }
  for (size_t p = 0; p < customizationButtons.size(); ++p) {
    CustomizationButton* entry = customizationButtons[p].Get();
    if (!entry) continue;
    const auto position = static_cast<int32_t>(p);
    if (position <= highest) entry->LockItem(true, false);
    else if (position == highest + 1) entry->LockItem(false, false);
    else entry->LockItem(true, true);
  }
}

// Finds an entry by its part's `entityIndex`, not by its position. The first match wins, and empty
// references or entries without data are passed over.
CustomizationButton* CustomizationScreenBase::EntryOf(int32_t index) const {
  for (const Engine::Ref<CustomizationButton>& ref : customizationButtons) {
    CustomizationButton* entry = ref.Get();
    if (entry && entry->customizationData && entry->customizationData->entityIndex == index) return entry;
  }
  return nullptr;
}

// Shows one part without changing the profile. The selection is set first, so that the buttons and
// the listeners called at the end all work on this entry.
void CustomizationScreenBase::PreviewCustomization(CustomizationButton* button) {
  if (!button || !button->customizationData) return;
  const Data::CustomizationData* part = button->customizationData;
  SetCurrentSelection(part->entityIndex);
  DisableSelectedButton(part->entityIndex);
  // Both buttons go off before the rest is filled in; the end of the method turns on one of them
  // at most.
  GarageCalls::SetActive(buyButton, false);
  GarageCalls::SetActive(selectButton, false);
  const Managers::ReferenceManager* references = Managers::ReferenceManager::Instance();
  if (Engine::Image* icon = currencyIcon.Get(); icon && references)
    icon->sprite = references->CurrencyIconMono(button->currency).key;
  if (Engine::Text* text = itemPrice.Get()) text->SetText(GarageTexts::Price(button->price));
  // For a car, the stat card gets any part, but the preview model changes only for paints, vinyls
  // included, and for wheels. Engine and turbo parts have no visible look here.
  if (dynamic_cast<const Data::VehicleData*>(customizationOwnerEntity)) {
    if (VehicleDataUi* card = VehicleDataUi::Instance()) card->SetPreview(part);
    IPreviewCarLook* look = SelectionScreen::CurrentCustomization();
    if (const auto* paint = dynamic_cast<const Data::PaintCustomizationData*>(part); paint && look)
      look->SetBodyColor(paint);
    else if (const auto* wheels = dynamic_cast<const Data::WheelCustomizationData*>(part); wheels && look)
      look->SetWheels(wheels);
  } else if (const auto* property = dynamic_cast<const Data::PropertyData*>(customizationOwnerEntity)) {
    // A home shows its own icon here, whichever part is previewed.
    if (Engine::Image* icon = previewIcon.Get()) icon->sprite = property->entityIcon.key;
  }
  // The two conditions exclude each other through `ownedItem`, and a locked entry shows neither
  // button. That is how the reached steps of an unlock sequence stay preview only.
  GarageCalls::SetActive(buyButton, !button->ownedItem && !button->lockedItem);
  GarageCalls::SetActive(selectButton, button->ownedItem && !button->lockedItem);
  OnPreviewCustomizationCallback.Invoke();
}

// Turns an `entityIndex` into a position and stores both the entry and the position, which must
// stay in step for Next and Previous. An unknown index leaves the old selection in place.
void CustomizationScreenBase::SetCurrentSelection(int32_t index) {
  for (size_t p = 0; p < customizationButtons.size(); ++p) {
    CustomizationButton* entry = customizationButtons[p].Get();
    if (entry && entry->customizationData && entry->customizationData->entityIndex == index) {
      currentSelectionButton = entry;
      currentSelection = static_cast<int32_t>(p);
      return;
    }
  }
}

void CustomizationScreenBase::CenterScrollViewOnItem(int32_t index) {
  Engine::ScrollRect* scroll = customizationButtonsScroll.Get();
  Engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  const CustomizationButton* entry = EntryOf(index);
  // Moves the content by the entry's negated local position: an entry at x 300 puts the content at
  // x -300.
  if (content && entry) content->GetTransform().SetLocalPosition(-entry->GetTransform().LocalPosition());
}

void CustomizationScreenBase::DisableSelectedButton(int32_t index) {
  // All entries are enabled first, which frees the one disabled by the previous preview; then only
  // the current one is blocked.
  for (const Engine::Ref<CustomizationButton>& ref : customizationButtons)
    if (CustomizationButton* entry = ref.Get()) entry->SetInteractable(true);
  if (CustomizationButton* entry = EntryOf(index)) entry->SetInteractable(false);
}

// Previews the first entry flagged active and stops there. When none is active, the selection and
// the buttons stay as they were.
void CustomizationScreenBase::SetActiveItem() {
  for (const Engine::Ref<CustomizationButton>& ref : customizationButtons) {
    CustomizationButton* entry = ref.Get();
    if (!entry || !entry->activeItem || !entry->customizationData) continue;
    const int32_t index = entry->customizationData->entityIndex;
    SetCurrentSelection(index);
    CenterScrollViewOnItem(index);
    DisableSelectedButton(index);
    PreviewCustomization(entry);
    return;
  }
}

bool CustomizationScreenBase::SelectNextItem() {
  // The size is cast to signed before comparing. With four entries, position 3 gives 4 >= 4 and
  // the step is refused; an empty list is refused too.
  if (currentSelection + 1 >= static_cast<int32_t>(customizationButtons.size())) return false;
  ++currentSelection;
  currentSelectionButton = customizationButtons[static_cast<size_t>(currentSelection)];
  return true;
}

bool CustomizationScreenBase::SelectPreviousItem() {
  if (currentSelection <= 0 || customizationButtons.empty()) return false;
  --currentSelection;
  currentSelectionButton = customizationButtons[static_cast<size_t>(currentSelection)];
  return true;
}

// The step is taken before the preview, so at the end of the list nothing is redrawn or scrolled.
void CustomizationScreenBase::Button_Next() {
  if (GarageCalls::Loading() || !SelectNextItem()) return;
  CustomizationButton* entry = currentSelectionButton.Get();
  PreviewCustomization(entry);
  if (entry && entry->customizationData) CenterScrollViewOnItem(entry->customizationData->entityIndex);
}

void CustomizationScreenBase::Button_Previous() {
  if (GarageCalls::Loading() || !SelectPreviousItem()) return;
  CustomizationButton* entry = currentSelectionButton.Get();
  PreviewCustomization(entry);
  if (entry && entry->customizationData) CenterScrollViewOnItem(entry->customizationData->entityIndex);
}

void CustomizationScreenBase::Button_Select() {
  if (GarageCalls::Loading() || !customizationOwnerEntity) return;
  CustomizationButton* entry = currentSelectionButton.Get();
  if (!entry || !entry->customizationData) return;
  // Input selection moves to the back button before the select button it may be resting on is
  // hidden.
  GarageCalls::SetNewSelection(returnButton);
  GarageCalls::SetActive(selectButton, false);
  // The services object lives on the stack and refers to this screen, so it is meant for use
  // within this call only.
  PartPurchaseServices services(*this);
  Economy::PartPurchase::Select(*entry->customizationData, *customizationOwnerEntity, services);
}

void CustomizationScreenBase::Button_Buy() {
  if (GarageCalls::Loading() || !customizationOwnerEntity) return;
  CustomizationButton* entry = currentSelectionButton.Get();
  if (!entry || !entry->customizationData) return;
  Economy::GarageCheckout checkout;
  PartPurchaseServices services(*this);
  // On a refusal the method leaves at once, with the buttons and the input selection untouched, so
  // the player can try again.
  if (Economy::PartPurchase::Buy(*entry->customizationData, *customizationOwnerEntity, checkout, services) !=
      Economy::PurchaseRefusal::None)
    return;
  GarageCalls::SetActive(buyButton, false);
  GarageCalls::SetActive(selectButton, false);
  GarageCalls::SetNewSelection(returnButton);
}

void CustomizationScreenBase::Button_Back() {
  if (GarageCalls::Loading()) return;
  Hide();
  if (VehicleCustomizationMenu* hub = VehicleCustomizationMenu::Instance()) hub->Show();
  // Loads the active look again, so that a paint or wheels only previewed don't remain on the car.
  if (IPreviewCarLook* look = SelectionScreen::CurrentCustomization()) look->LoadActiveVehicleCustomization();
}

}  // namespace GameAssets::Scripts::Interface
