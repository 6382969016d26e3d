/*
 * Registers three client classes with the engine's content system under their class names.
 */
#include "mmo/client/MmoClientKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "mmo/client/CentralNetworkManager.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/client/MmoNetworkSetting.h"

namespace Varkendel::MMO {

void RegisterMmoClientKinds() {
  static std::once_flag once;
  // Later calls do nothing, and one made from another thread meanwhile waits until the
  // registration is complete.
  std::call_once(once, [] {
    Engine::Content::Register<MmoNetworkSetting>("MmoNetworkSetting");
    Engine::Content::RegisterComponent<CentralNetworkManager>("CentralNetworkManager");
    Engine::Content::RegisterComponent<MMOClientInstance>("MMOClientInstance");
  });
}

}  // namespace Varkendel::MMO
