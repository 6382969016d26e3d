#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/ScreenBase.h"

class EntityData;

namespace Engine {
class Image;
class ScrollRect;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Data {
class CustomizationData;
}

namespace GameAssets::Scripts::Interface {

class CustomizationButton;

// Base of the part screens of a car and of a home's furnishing screen: one entry per part,
// previewed by tapping or stepping (no wrap-around), then selected when owned or bought, which
// makes it active at once and saves the profile. With `isUnlockSequence` only the part right
// after the highest active or owned one can be bought; earlier parts preview only, later ones
// show the padlock. What a buy or a select pays, fits and saves is decided by PartPurchase over
// the live PartPurchaseServices.
//
// What a derived screen relies on: its start hook fills `customizationButtons` (one entry per
// part, `customizationData` set) and then runs this start hook, which subscribes the open
// handler; the owner sets `customizationOwnerEntity` before the screen is shown. Unset
// references are taken from the children of "Window": "Buy", "PreviewIcon", "CurrencyIcon",
// "Price", "Select", "Back" and "List" (scroll view with its "Content"); the buttons "Previous",
// "Next", "Select", "Buy" and "Back" are bound at start.
class CustomizationScreenBase : public ScreenBase {
 public:
  static constexpr float kOpenDelaySeconds = 0.1f;

  bool isUnlockSequence = false;
  Engine::Ref<Engine::GameObject> buyButton;
  Engine::Ref<Engine::Image> previewIcon;  // optional
  Engine::Ref<Engine::Image> currencyIcon;
  Engine::Ref<Engine::Text> itemPrice;
  Engine::Ref<Engine::GameObject> selectButton, returnButton;
  Engine::Ref<Engine::ScrollRect> customizationButtonsScroll;
  const EntityData* customizationOwnerEntity = nullptr;
  std::vector<Engine::Ref<CustomizationButton>> customizationButtons;
  Engine::Ref<CustomizationButton> currentSelectionButton;
  int32_t currentSelection = 0;
  Engine::Event<> OnPreviewCustomizationCallback;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("isUnlockSequence", isUnlockSequence);
  }

  // The screen that previews a part of this kind; none when it does not exist.
  static CustomizationScreenBase* ScreenFor(const Data::CustomizationData& part);

  void OnOpenScreen();
  Engine::Routine OnOpenScreenEnum();
  // Refills every entry for the owner, then applies the unlock sequence when it is on.
  void RefreshCustomizationItems(const EntityData* ownerEntity);
  void PreviewCustomization(CustomizationButton* button);
  void SetActiveItem();
  void SetCurrentSelection(int32_t index);
  void CenterScrollViewOnItem(int32_t index);
  void DisableSelectedButton(int32_t index);
  bool SelectNextItem();
  bool SelectPreviousItem();

  void Button_Next();      // NOLINT(readability-identifier-naming): the screen's button names
  void Button_Previous();  // NOLINT(readability-identifier-naming)
  void Button_Select();    // NOLINT(readability-identifier-naming)
  void Button_Buy();       // NOLINT(readability-identifier-naming)
  void Button_Back();      // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool started_ = false;

 private:
  CustomizationButton* EntryOf(int32_t index) const;
  void ApplyUnlockSequence();

  Engine::Event<>::Handle openHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
