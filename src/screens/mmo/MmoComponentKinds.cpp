/*
 * Ties the component types of the multi-server screens to fixed text names through
 * RegisterWindowKind, after running the registrations of the client and the lobby.
 */
#include "screens/mmo/MmoComponentKinds.h"

#include <mutex>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "mmo/client/MmoClientKinds.h"
#include "screens/lobby/LobbyComponentKinds.h"
#include "screens/mmo/MmoHomeBindings.h"
#include "screens/mmo/ScreenMmoSceneHome.h"
#include "screens/mmo/UIMmoCentralAckLoading.h"
#include "screens/mmo/UIMmoCharacterCreate.h"
#include "screens/mmo/UIMmoCharacterList.h"
#include "screens/mmo/UIMmoLogin.h"
#include "screens/mmo/UIMmoRegister.h"
#include "screens/mmo/UIMmoServerList.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel::MMO {

void RegisterMmoComponentKinds() {
  static std::once_flag once;
  // Later calls return without registering again, and a call made meanwhile on another thread
  // waits for the first to finish, so the names are in place whenever this function returns.
  std::call_once(once, [] {
    // The lobby's kinds come along because the list and creation windows here derive from lobby
    // windows.
    RegisterMmoClientKinds();
    RegisterLobbyComponentKinds();
    RegisterWindowKind<UIMmoServerEntry>("UIMmoServerEntry");
    RegisterWindowKind<UIMmoServerEntrySelectionManager>("UIMmoServerEntrySelectionManager");
    RegisterWindowKind<UIMmoServerList>("UIMmoServerList");
    RegisterWindowKind<UIMmoLogin>("UIMmoLogin");
    RegisterWindowKind<UIMmoRegister>("UIMmoRegister");
    RegisterWindowKind<UIMmoCentralAckLoading>("UIMmoCentralAckLoading");
    RegisterWindowKind<UIMmoCharacterList>("UIMmoCharacterList");
    RegisterWindowKind<UIMmoCharacterCreate>("UIMmoCharacterCreate");
    RegisterWindowKind<ScreenMmoSceneHome>("ScreenMmoSceneHome");
    RegisterWindowKind<MmoHomeBindings>("MmoHomeBindings");
  });
}

}  // namespace Varkendel::MMO
