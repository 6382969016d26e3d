#pragma once

#include "engine/core/Behaviour.h"
#include "ui/input/IInputScreens.h"

namespace GameAssets::Scripts::Bindings {

// The input manager's view of the game: the interface manager's loading flag and open screens,
// the scene switcher's active scene, the map's big map, the locations' current home, the options'
// controls and sensitivity; its buttons open and close the big map and reset the player's car.
// The game has no pause or photo-mode screen: those buttons do nothing and photo mode is never
// on. Each part it cannot find answers as the interface says it does without one. The world's
// IInputScreens while it lives.
class GameInputScreens : public Engine::Behaviour, public Input::IInputScreens {
 public:
  bool LoadingInProgress() const override;
  bool HasActiveUi() const override;
  bool InGamePlayScene() const override;
  bool BigMapVisible() const override;
  bool PhotoModeVisible() const override;
  bool InsideProperty() const override;
  int32_t ControlsMode() const override;
  float Sensitivity() const override;
  bool TogglePauseMenu() override;
  bool ToggleBigMap() override;
  bool TogglePhotoCamera() override;
  void ResetCarPosition() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Bindings
