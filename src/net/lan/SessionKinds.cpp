/*
 * Registers the session kinds a single time per process; concurrent callers wait in call_once
 * until the first has finished.
 */
#include "net/lan/SessionKinds.h"

#include <mutex>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "net/lan/NetworkManager.h"
#include "net/save/DefaultGameSaveSystem.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

void RegisterSessionKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    // An existing registration under this name is left as it is.
    if (!Engine::ComponentTypes::Find("NetworkManager"))
      Engine::Content::RegisterComponent<NetworkManager>("NetworkManager");
    Varkendel::DefaultGameSaveSystem::RegisterKind();
  });
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
