#pragma once

#include <mutex>

#include "control/controller/NearbyEntityDetector.h"
#include "control/controller/PlayerCharacterController.h"
#include "engine/assets/Content.h"

namespace Varkendel {

// Registers the player controller and the nearby entity detector by class name, so the
// controller template can carry them. Call before content loads; repeat calls do nothing.
inline void RegisterControllerComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<PlayerCharacterController>("PlayerCharacterController");
    Engine::Content::RegisterComponent<NearbyEntityDetector>("NearbyEntityDetector");
  });
}

}  // namespace Varkendel
