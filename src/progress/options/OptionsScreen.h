#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

// The options screen, as far as the locations registry, the input manager and the cameras read
// it. The screens subsystem builds it out.
class OptionsScreen : public Engine::Behaviour {
 public:
  static OptionsScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<OptionsScreen>() : nullptr;
  }

  static constexpr float MilesMultiplier = 0.62f;
  static constexpr float GallonMultiplier = 0.26f;

  bool navigationAssistant = true;
  // The unit system: 0 imperial (mph, gallons), 1 metric (km/h, litres).
  int32_t measurement = 0;
  // The controls: 0 buttons, 1 tilt, 2 steering wheel, 3 joystick; the view's sensitivity.
  int32_t controlsMode = 0;
  float sensitivity = 1;
  // The frame rate: 0 is 30 frames a second, 1 is 60.
  int32_t fpsSettings = 1;
  float drawDistance = 1000;

 protected:
  void Awake() override { GetWorld().RegisterSingle(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle(this); }
};

}  // namespace GameAssets::Scripts::Interface
