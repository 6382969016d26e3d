#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "screens/framework/ScreenBase.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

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
  // The slider's texts, the slider and the purchase, as each screen binds them.
  struct StationControls {
    Engine::Ref<Engine::Text>& amountText;
    Engine::Ref<Engine::Text>& costText;
    Engine::Ref<Engine::Slider>& slider;
    const char* buyButtonPath;
  };

  // The creation hook of a screen `T`: one per world (a later instance destroys its own object
  // and binds nothing), kept across scene loads when it is a root; then `AwakeStation`.
  template <class T>
  void AwakeSingleStation(T& screen, const StationControls& controls, void (T::*onSlider)(float), void (T::*onBuy)()) {
    Engine::World& world = GetWorld();
    if (!world.RegisterSingle(&screen)) {
      world.Destroy(&GetGameObject());
      return;
    }
    if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
    AwakeStation(
        controls,
        [self = Engine::Ref<T>(&screen), onSlider](float value) {
          if (T* live = self.Get()) (live->*onSlider)(value);
        },
        [&screen, onBuy] { (screen.*onBuy)(); });
  }
  // The destruction hook of the world's one `T`; a later instance's does nothing.
  template <class T>
  void DestroySingleStation(T& screen) {
    Engine::World& world = GetWorld();
    if (world.Single<T>() != &screen) return;
    DestroyStation();
    ScreenBase::OnDestroy();
    world.UnregisterSingle(&screen);
  }
  // Adds `action` to the button at `path` below this object; it does nothing while loading.
  void BindButton(const char* path, std::function<void()> action);
  static bool Loading();
  static void PlayFailed();

 private:
  // Binds the controls from "Window/Amount", "Window/Cost" and "Window/Slider" (a slider of whole
  // numbers calling `onSlider`), runs the base creation hook, binds `artPanel` from the child
  // "ArtPanel" when unset, subscribes the handlers, and the buttons: the purchase calls `onBuy`,
  // "Window/Close" hides the screen.
  void AwakeStation(const StationControls& controls, std::function<void(float)> onSlider, std::function<void()> onBuy);
  void DestroyStation();
  void OnOpenStation();
  void OnCloseStation();

  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
