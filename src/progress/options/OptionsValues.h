#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

// The player's settings as the rest of the game reads them: the units of every text, the
// navigation assistant, the input's sensitivity and car controls, the frame-rate setting, the
// cameras' draw distance, and whether the first-run frame-rate check is done. The options screen
// (screens/menus) owns the one instance, applies the stored settings at start and writes here
// what the player chooses.
class OptionsValues : public Engine::Behaviour {
 public:
  static OptionsValues* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<OptionsValues>() : nullptr;
  }

  // Miles per kilometre (also km/h to mph) and gallons per litre.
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
  // The first-run frame-rate check has run to its end on this installation.
  bool fpsCheckUp = false;
  // The frame-rate counter's average of its last nine samples.
  float fps = 0;

 protected:
  void Awake() override { GetWorld().RegisterSingle(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle(this); }
};

}  // namespace GameAssets::Scripts::Interface
