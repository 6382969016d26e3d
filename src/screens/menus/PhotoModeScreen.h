#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class GameObject;
}

namespace GameAssets::Scripts::Interface {

// The photo mode of the open world: the camera looks around while it is open, and the shot button
// takes a picture of the frame without the interface and hands it to the platform's share sheet.
// Closing it starts the parking event that waits for its preview, when there is one. One per
// process, kept across scene loads; a later instance destroys its own object. Children: the
// buttons `Window/Shot` and `Window/Close`; the objects hidden during a shot are, unless set, the
// children of `Window`.
class PhotoModeScreen : public ScreenBase {
 public:
  // The interface is hidden this long (real time) before the frame is taken and again after.
  static constexpr float kShotHideSeconds = 0.25f;

  static PhotoModeScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<PhotoModeScreen>() : nullptr;
  }

  std::vector<Engine::Ref<Engine::GameObject>> objectsToDisableOnShot;

  // The same rule as the pause menu's toggle.
  void TogglePhotoCamera();
  // Ignored while a shot is in progress.
  void MakeShot();
  bool ShotInProgress() const { return _shotInProgress; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine ResetUiEnum();
  void ShowObjects(bool show);

  bool _shotInProgress = false;
  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
