#pragma once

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

  bool navigationAssistant = true;

 protected:
  void Awake() override { GetWorld().RegisterSingle(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle(this); }
};

}  // namespace GameAssets::Scripts::Interface
