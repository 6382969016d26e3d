#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/ScreenBase.h"

class BaseGameData;

namespace Engine {
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

class IPreviewCarLook;
class SelectionButton;

// The garage's car list and the avatar menu's avatar list: one entry per record, the previewed
// record spawned as the menu's showroom model, and the select, buy and (for the active car)
// customise buttons; what a buy or a select pays, grants and saves is decided by GaragePurchase
// over the live GaragePurchaseServices. Browsing has no wrap-around. While a preview spawns the
// window's input is blocked and the loading overlay is on, so no action button can be pressed.
// Unset references are taken from the children of "Window": "Buy", "CurrencyIcon", "Price",
// "Back", "Select", "Customize", "List" (scroll view) with its "Content" (the entries' parent),
// "Collection" and "CollectionBar"; the buttons "Previous", "Next", "Select", "Buy" and "Back"
// are bound at start.
class SelectionScreen : public ScreenBase {
 public:
  static constexpr float kInitDelaySeconds = 0.1f;

  Engine::Ref<Engine::GameObject> buyButton;
  Engine::Ref<Engine::Image> currencyIcon;
  Engine::Ref<Engine::Text> priceText;
  Engine::Ref<Engine::GameObject> returnButton, selectButton, customizeButton;
  Engine::GameObject* selectionButtonPrefab = nullptr;
  Engine::Ref<Engine::Transform> selectionButtonsContainer;
  Engine::Ref<Engine::ScrollRect> selectionButtonsScroll;
  Engine::Ref<Engine::Text> collectionText;
  Engine::Ref<Engine::Image> collectionBar;
  int32_t currentSelection = 0;
  const BaseGameData* currentEntityData = nullptr;
  std::vector<Engine::Ref<SelectionButton>> selectionButtons;
  // The spawned preview car or avatar.
  Engine::Ref<Engine::GameObject> baseGameEntity;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("selectionButtonPrefab", selectionButtonPrefab);
  }

  // Previews the record, then (0.1 s of real time later) centres and marks its entry.
  void InitMenu(const BaseGameData* entity);
  Engine::Routine Init();
  // An entry was tapped: its record is previewed (the list is not re-centred).
  void SetSelection(const BaseGameData* entity);
  void SetCurrentEntity(const BaseGameData* entity);
  bool SelectNext();
  bool SelectPrevious();
  void ButtonNext();
  void ButtonPrevious();
  void ButtonSelect();
  void ButtonBuy();
  void CenterScrollViewOnItem(int32_t index);
  void DisableSelectedButton(int32_t index);
  void SetCurrentSelection();
  void SetCollectionOwned();
  // Refills every entry, then the current car and avatar, the map and the counter.
  void RefreshSelectionButtons();
  Engine::Routine SpawnCurrentEntity();
  // The look of the spawned preview car; none without one.
  static IPreviewCarLook* CurrentCustomization();

 protected:
  void Awake() override;
  void Start() override;
  // One entry per record, in order, replacing the entries there were.
  void BuildEntries(std::span<const BaseGameData* const> records);
  void BindButton(const char* path, std::function<void()> handler);
  bool IsFirstInstance() const { return firstInstance_; }
  bool firstInstance_ = false;

 private:
  Engine::Routine SpawnVehicle(const BaseGameData* record);
  Engine::Routine SpawnAvatar(const BaseGameData* record);
  SelectionButton* EntryAt(int32_t position) const;
  void PreviewCurrent();
  // After a buy or a select: no buy or select offered, the customise button for a car.
  void ShowChosen(bool car);
};

}  // namespace GameAssets::Scripts::Interface
