/*
 * Connects the multi-server scene's windows to each other once, in Awake, and leaves the requests
 * to the windows themselves. Awake fills the unset references, then makes the shared dialog object
 * if needed, and attaches the handlers last, since Bind skips a button that is still null. A click
 * goes either to a window's own OnClick method or to the screen history of home, and the windows'
 * success events move that same history on.
 */
#include "screens/mmo/MmoHomeBindings.h"

#include <functional>
#include <string>

#include "engine/core/ChildBinding.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "screens/lobby/LobbyHomeBindings.h"
#include "screens/mmo/ScreenMmoSceneHome.h"
#include "screens/mmo/UIMmoCharacterCreate.h"
#include "screens/mmo/UIMmoCharacterList.h"
#include "screens/mmo/UIMmoLogin.h"
#include "screens/mmo/UIMmoRegister.h"
#include "screens/mmo/UIMmoServerList.h"
#include "ui/kit/GlobalDialog.h"

namespace Varkendel::MMO {

namespace {

const Engine::Logger kLog("MmoHomeBindings");

// Looks a child up by its path and only warns when there is none; the reference then stays null,
// which the code using it tests for.
template <class T>
void Require(Engine::Ref<T>& ref, Engine::GameObject& self, const char* path) {
  Engine::ChildBinding::Bind(ref, self, path);
  if (!ref.Get()) kLog.Warning(std::string("no ") + path + " in the multi-server scene: its wiring is skipped");
}

// A null button gets no handler, so the calls in Awake need no test of their own.
void Bind(const Engine::Ref<Engine::Button>& button, std::function<void()> handler) {
  if (Engine::Button* b = button.Get()) b->onClick.Add(std::move(handler));
}

}  // namespace

void MmoHomeBindings::Awake() {
  using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
  Engine::GameObject& self = GetGameObject();
  Require(home, self, "");
  Require(serverList, self, "ServerList");
  Require(login, self, "Login");
  Require(registerWindow, self, "Register");
  Require(characterList, self, "CharacterList");
  Require(characterCreate, self, "CharacterCreate");
  Require(buttonConnect, self, "ServerList/Window/Connect");
  Require(buttonLogin, self, "Login/Window/Login");
  Require(buttonOpenRegister, self, "Login/Window/Register");
  Require(buttonRegister, self, "Register/Window/Register");
  Require(buttonLogout, self, "CharacterList/Window/Logout");
  Require(buttonDisconnect, self, "CharacterList/Window/Disconnect");
  Require(buttonOpenCreate, self, "CharacterList/Window/Create");
  // A list set beforehand is kept as it is. Otherwise the buttons found are added, with no warning
  // for a missing one: with two of the three paths present, the list holds two.
  if (backButtons.empty())
    for (const char* path : {"Register/Window/Back", "CharacterList/Window/Back", "CharacterCreate/Window/Back"}) {
      Engine::Ref<Engine::Button> back;
      Engine::ChildBinding::Bind(back, self, path);
      if (back.Get()) backButtons.push_back(back);
    }
  // The error and disconnect dialogs are skipped while there is no instance, so one is made before
  // any handler is attached.
  if (!GlobalDialog::Instance())
    if (Engine::GameObject* prefab = globalDialogPrefab.Get()) Engine::Instantiate(*prefab)->SetName("GlobalDialog");

  // The handlers look their screens up at the click, so a screen destroyed meanwhile is skipped.
  const auto toHome = [this](void (ScreenHistory::*step)()) {
    return [this, step] {
      if (ScreenMmoSceneHome* screen = home.Get()) (screen->*step)();
    };
  };
  // The window reference is copied when the handler is made, so a later change of the member is
  // not followed, while home is read from its member at each click.
  const auto open = [this](auto window) {
    return [this, window] {
      if (ScreenMmoSceneHome* screen = home.Get()) screen->Next(window.Get());
    };
  };
  Bind(buttonConnect, [this] {
    if (UIMmoServerList* list = serverList.Get()) list->OnClickConnect();
  });
  Bind(buttonLogin, [this] {
    if (UIMmoLogin* window = login.Get()) window->OnClickLogin();
  });
  Bind(buttonOpenRegister, open(Engine::Ref<GameAssets::Scripts::Interface::ScreenBase>(registerWindow.Get())));
  Bind(buttonRegister, [this] {
    if (UIMmoRegister* window = registerWindow.Get()) window->OnClickRegister();
  });
  Bind(buttonLogout, [this] {
    if (ScreenMmoSceneHome* screen = home.Get()) screen->OnClickLogout();
  });
  Bind(buttonDisconnect, [this] {
    if (ScreenMmoSceneHome* screen = home.Get()) screen->OnClickDisconnect();
  });
  for (const auto& back : backButtons) Bind(back, toHome(&ScreenHistory::Back));
  // Shared by both ways in: a login by hand and a remembered token that the server accepts.
  const auto toList = open(Engine::Ref<GameAssets::Scripts::Interface::ScreenBase>(characterList.Get()));
  if (UIMmoRegister* window = registerWindow.Get()) window->onRegisterSuccess.Add(toHome(&ScreenHistory::Back));
  if (UIMmoLogin* window = login.Get()) window->onLoginSuccess.Add(toList);
  if (ScreenMmoSceneHome* screen = home.Get()) screen->onValidateAccessTokenSuccess.Add(toList);
  // The lobby's wiring fits these windows because both derive from the lobby's own classes.
  LobbyHomeBindings::BindCharacterWindows(home.Get(), characterList.Get(), characterCreate.Get(), buttonOpenCreate);
}

}  // namespace Varkendel::MMO
