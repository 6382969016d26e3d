#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Varkendel::MMO {

class ScreenMmoSceneHome;
class UIMmoCharacterCreate;
class UIMmoCharacterList;
class UIMmoLogin;
class UIMmoRegister;
class UIMmoServerList;

// How the multi-server scene's buttons and window events drive its home screen: connect on the
// server list, log in or open the register window, register (a success returns to the login),
// a login or a validated token opens the character list, the list opens the creation window and a
// created character returns to it, logout and disconnect, and every back button closes the top
// screen. It also makes the process's shared dialogs from their template when there are none yet.
// Unset references are taken from the fixed children of its object (see Awake); a missing one is
// logged and its wiring skipped.
class MmoHomeBindings : public Engine::Behaviour {
 public:
  Engine::Ref<ScreenMmoSceneHome> home;
  Engine::Ref<UIMmoServerList> serverList;
  Engine::Ref<UIMmoLogin> login;
  Engine::Ref<UIMmoRegister> registerWindow;
  Engine::Ref<UIMmoCharacterList> characterList;
  Engine::Ref<UIMmoCharacterCreate> characterCreate;
  Engine::Ref<Engine::Button> buttonConnect;
  Engine::Ref<Engine::Button> buttonLogin;
  Engine::Ref<Engine::Button> buttonOpenRegister;
  Engine::Ref<Engine::Button> buttonRegister;
  Engine::Ref<Engine::Button> buttonLogout;
  Engine::Ref<Engine::Button> buttonDisconnect;
  Engine::Ref<Engine::Button> buttonOpenCreate;
  std::vector<Engine::Ref<Engine::Button>> backButtons;
  Engine::Ref<Engine::GameObject> globalDialogPrefab;

  template <class V>
  void Fields(V& v) {
    v("home", home);
    v("serverList", serverList);
    v("login", login);
    v("registerWindow", registerWindow);
    v("characterList", characterList);
    v("characterCreate", characterCreate);
    v("buttonConnect", buttonConnect);
    v("buttonLogin", buttonLogin);
    v("buttonOpenRegister", buttonOpenRegister);
    v("buttonRegister", buttonRegister);
    v("buttonLogout", buttonLogout);
    v("buttonDisconnect", buttonDisconnect);
    v("buttonOpenCreate", buttonOpenCreate);
    v("backButtons", backButtons);
    v("globalDialogPrefab", globalDialogPrefab);
  }

 protected:
  // The home screen on its own object; "ServerList", "Login", "Register", "CharacterList",
  // "CharacterCreate"; the buttons "ServerList/Window/Connect", "Login/Window/Login" and
  // "Register", "Register/Window/Register", "CharacterList/Window/Logout", "Disconnect" and
  // "Create"; the back buttons "Window/Back" of the register, list and creation windows.
  void Awake() override;
};

}  // namespace Varkendel::MMO
