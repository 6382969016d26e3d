#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {
class Slider;
}

namespace GameAssets::Scripts::Input {

class MobileInputConfig;

// The touch-layout editor of the options' controls page: while enabled every movable control
// under it is in edit mode and it is `Instance`; closing it saves every control's layout and
// pushes the layout to every active control. The sliders, when set, scale and fade the control
// last touched.
class MobileInputConfigManager : public Engine::Behaviour {
 public:
  static MobileInputConfigManager* Instance(Engine::World& world) { return world.Single<MobileInputConfigManager>(); }

  Engine::Ref<Engine::Slider> scaleSlider;
  Engine::Ref<Engine::Slider> alphaSlider;

  template <class V>
  void Fields(V& v) {
    v("scaleSlider", scaleSlider);
    v("alphaSlider", alphaSlider);
  }

  void TurnOnEditMode();
  void TurnOffEditMode();
  void SaveConfig();
  // Every active control in the loaded scenes loads its stored layout.
  void LoadConfig();
  // The controls in edit mode return to their defaults on screen; nothing is stored.
  void ResetConfig();
  void SelectMobileInput(MobileInputConfig* input);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetEditMode(bool on);

  Engine::Event<float>::Handle scaleListener_ = 0;
  Engine::Event<float>::Handle alphaListener_ = 0;
};

}  // namespace GameAssets::Scripts::Input
