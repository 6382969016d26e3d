#pragma once

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "progress/save/ProfileViews.h"
#include "screens/garage/SelectionScreen.h"
#include "screens/menus/IMenuGarage.h"

namespace GameAssets::Scripts::Interface {

// The garage: every car of the game, the profile's active car previewed first. It is the main
// menu's way into the garage and the character creation (it opens the avatar menu too) and the
// profile's car list view. One per process, kept across scene loads; a later instance destroys
// its own object. The buttons "Window/Customize" and "Window/Back" are bound at start.
class VehicleSelectionMenu : public SelectionScreen, public Progress::IVehicleSelectionView, public IMenuGarage {
 public:
  static VehicleSelectionMenu* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<VehicleSelectionMenu>() : nullptr;
  }

  // Builds the list from the player manager's cars.
  void Initialize() override;
  void RefreshSelectionButtons() override { SelectionScreen::RefreshSelectionButtons(); }
  void OnOpenVehicleSelectionScreen();
  void OnCloseVehicleSelectionScreen() {}
  // Unless loading: this screen closes and the customisation hub opens.
  void ButtonCustomize();
  // Unless loading: back to the main menu, which closes the garage.
  void ButtonBack();

  // ---- IMenuGarage ----
  void ShowVehicleSelection() override { Show(); }
  void HideVehicleSelection() override { Hide(); }
  void ShowAvatarSelection() override;
  void HideAvatarSelection() override;
  // The preview camera is driven by its own component.
  void SetupPreviewCamera(CameraPreset) override {}
  void ClearPreviewCameraTarget() override {}
  void HideVehicleDataPanel() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
