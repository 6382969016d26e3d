/*
 * Registers the lobby's components by class name, once, after the kit's and the character UI's
 * kinds that its windows are used with. Once it returns, templates that carry these names can be
 * resolved.
 */
#include "rpg_ui/lobby/LobbyComponentKinds.h"

#include <mutex>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "rpg_ui/character/CharacterUiComponentKinds.h"
#include "rpg_ui/kit/KitComponentKinds.h"
#include "rpg_ui/kit/WindowKind.h"
#include "rpg_ui/lobby/LobbyHomeBindings.h"
#include "rpg_ui/lobby/ScreenSceneHome.h"
#include "rpg_ui/lobby/UICharacterCreate.h"
#include "rpg_ui/lobby/UICharacterList.h"
#include "rpg_ui/lobby/UIDiscoveryEntry.h"
#include "rpg_ui/lobby/UILanConnection.h"

namespace Varkendel {

void RegisterLobbyComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The kit keeps a once flag of its own, so this nested call does nothing when another
    // registry, such as the shop's, has already run it.
    RegisterKitComponentKinds();
    // The character rows and the details panel are the character views.
    RegisterCharacterUiComponentKinds();
    // RegisterWindowKind rejects at compile time a type that does not list its fields, so a new
    // window needs its Fields method before it can be added here.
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
