#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// What the refuel and repair screens share: the backdrop panel, the slider preset to the most
// that can be bought when the screen opens, and the camera, car and minimap while it is open.
// Open: preset, click, fade, cinematic camera, backdrop in the main menu or over the big map,
// the car stopped, the minimap closed. Close: click, fade, third-person camera, the car given
// back, the minimap opened. Without a player neither handler does anything.
class StationScreenBase : public ScreenBase {
 public:
  Engine::Ref<Engine::GameObject> artPanel;

 protected:
  // The slider to the most that can be bought now.
  virtual void PresetToMaximum() = 0;
  // After the base creation hook: binds `artPanel` from the child "ArtPanel" when unset and
  // subscribes the handlers; the close button "Window/Close" hides the screen.
  void AwakeStation();
  void DestroyStation();
  // Adds `action` to the button at `path` below this object; it does nothing while loading.
  void BindButton(const char* path, std::function<void()> action);
  static bool Loading();
  static void PlayFailed();

 private:
  void OnOpenStation();
  void OnCloseStation();

  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
