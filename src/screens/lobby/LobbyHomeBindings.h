#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "screens/lobby/ScreenSceneHome.h"
#include "screens/lobby/UICharacterCreate.h"
#include "screens/lobby/UICharacterList.h"
#include "ui/kit/ScreenHistory.h"

namespace Varkendel {

// How the lobby scene's buttons and window events drive the home screen: each button calls its
// handler, the character list's create button opens the creation window (shown only while
// another character may be created), a created character returns to the list, and every back
// button closes the top screen. It also makes the process's shared dialogs from their template
// when there are none yet. Every reference is optional; unset ones are taken from the fixed
// children of its object (see Awake).
class LobbyHomeBindings : public Engine::Behaviour {
 public:
  Engine::Ref<ScreenSceneHome> home;
  Engine::Ref<UICharacterList> characterList;
  Engine::Ref<UICharacterCreate> characterCreate;
  Engine::Ref<Engine::Button> buttonSinglePlayer;
  Engine::Ref<Engine::Button> buttonMultiplayer;
  Engine::Ref<Engine::Button> buttonHost;
  Engine::Ref<Engine::Button> buttonJoin;
  Engine::Ref<Engine::Button> buttonJoinDiscovery;
  Engine::Ref<Engine::Button> buttonExit;
  Engine::Ref<Engine::Button> buttonOpenCreate;
  std::vector<Engine::Ref<Engine::Button>> backButtons;
  Engine::Ref<Engine::GameObject> globalDialogPrefab;

  // How a character list and its creation window meet in a screen history: the open button
  // opens the creation window and is shown only while another character may be created, and a
  // created character returns to the list. Each reference is looked up at the event.
  static void BindCharacterWindows(Engine::Ref<ScreenHistory> history, UICharacterList* list, UICharacterCreate* create,
                                   Engine::Ref<Engine::Button> openCreate);

  template <class V>
  void Fields(V& v) {
    v("home", home);
    v("characterList", characterList);
    v("characterCreate", characterCreate);
    v("buttonSinglePlayer", buttonSinglePlayer);
    v("buttonMultiplayer", buttonMultiplayer);
    v("buttonHost", buttonHost);
    v("buttonJoin", buttonJoin);
    v("buttonJoinDiscovery", buttonJoinDiscovery);
    v("buttonExit", buttonExit);
    v("buttonOpenCreate", buttonOpenCreate);
    v("backButtons", backButtons);
    v("globalDialogPrefab", globalDialogPrefab);
  }

 protected:
  // The home screen on its own object; "CharacterList", "CharacterCreate"; the buttons
  // "Menu/Window/SinglePlayer", "Multiplayer", "Host" and "Exit", "LanConnection/Window/Join" and
  // "JoinFound", "CharacterList/Window/Create"; the back buttons "Window/Back" of the LAN window,
  // the character list and the creation window.
  void Awake() override;
};

}  // namespace Varkendel
