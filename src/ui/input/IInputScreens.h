#pragma once

#include <cstdint>

#include "engine/core/World.h"

namespace GameAssets::Scripts::Input {

// What the input manager reads of the screens, the scene switcher, the locations and the options,
// and the commands its buttons give them: the interface manager's loading flag and open screens,
// whether the open world is the active scene, the big map and photo mode, whether the player is
// inside a home, the controls mode and view sensitivity of the options, the pause, map and photo
// toggles and the player car's reset. Found as the world's single instance of this interface;
// without one nothing loads, no screen is open, the active scene is not the open world and the
// controls are buttons at sensitivity 1.
class IInputScreens {
 public:
  virtual ~IInputScreens() = default;

  static IInputScreens* Instance(Engine::World& world) { return world.Single<IInputScreens>(); }

  virtual bool LoadingInProgress() const = 0;
  virtual bool HasActiveUi() const = 0;
  virtual bool InGamePlayScene() const = 0;
  virtual bool BigMapVisible() const = 0;
  virtual bool PhotoModeVisible() const = 0;
  virtual bool InsideProperty() const = 0;
  // 0 buttons, 1 tilt, 2 steering wheel, 3 joystick.
  virtual int32_t ControlsMode() const = 0;
  virtual float Sensitivity() const = 0;
  // Each returns false when its screen does not exist (nothing happens then).
  virtual bool TogglePauseMenu() = 0;
  virtual bool ToggleBigMap() = 0;
  virtual bool TogglePhotoCamera() = 0;
  virtual void ResetCarPosition() = 0;
};

}  // namespace GameAssets::Scripts::Input
