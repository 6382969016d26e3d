/*
 * Registers the lobby's component types under fixed names, after the kit and character kinds that
 * lobby layouts also use.
 */
#include "screens/lobby/LobbyComponentKinds.h"

#include <mutex>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/character/CharacterUiComponentKinds.h"
#include "screens/lobby/LobbyHomeBindings.h"
#include "screens/lobby/ScreenSceneHome.h"
#include "screens/lobby/UICharacterCreate.h"
#include "screens/lobby/UICharacterList.h"
#include "screens/lobby/UIDiscoveryEntry.h"
#include "screens/lobby/UILanConnection.h"
#include "ui/kit/KitComponentKinds.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {

void RegisterLobbyComponentKinds() {
  static std::once_flag once;
  // A second thread calling meanwhile waits here until the first has finished, so on return the
  // kinds are registered for each caller. If the registration throws, the next call runs it again.
  std::call_once(once, [] {
    RegisterKitComponentKinds();
    // The character rows and the details panel are the character views.
    RegisterCharacterUiComponentKinds();
    // The string is the name a template or scene refers to, so it has to stay the same as in the
    // stored layouts even if the class is renamed.
    RegisterWindowKind<UIDiscoveryEntry>("UIDiscoveryEntry");
    RegisterWindowKind<UIDiscoveryEntrySelectionManager>("UIDiscoveryEntrySelectionManager");
    RegisterWindowKind<UIDiscoveryList>("UIDiscoveryList");
    RegisterWindowKind<UICharacterCreate>("UICharacterCreate");
    RegisterWindowKind<UICharacterList>("UICharacterList");
    RegisterWindowKind<UILanConnection>("UILanConnection");
    RegisterWindowKind<ScreenSceneHome>("ScreenSceneHome");
    RegisterWindowKind<LobbyHomeBindings>("LobbyHomeBindings");
  });
}

}  // namespace Varkendel
