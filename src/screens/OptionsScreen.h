#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

// The options screen, as far as the locations registry reads it. The screens subsystem builds
// it out.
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

 protected:
  void Awake() override { GetWorld().RegisterSingle(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle(this); }
};

}  // namespace GameAssets::Scripts::Interface
