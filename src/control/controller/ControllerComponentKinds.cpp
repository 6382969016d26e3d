#include "control/controller/ControllerComponentKinds.h"

#include <mutex>

#include "control/controller/NearbyEntityDetector.h"
#include "control/controller/PlayerCharacterController.h"
#include "engine/assets/Content.h"
#include "kinds/entity/BaseGameEntity.h"

namespace Varkendel {

void RegisterControllerComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Content::RegisterComponent<PlayerCharacterController>("PlayerCharacterController");
    Engine::Content::RegisterComponent<NearbyEntityDetector>("NearbyEntityDetector");
  });
}

}  // namespace Varkendel
