/*
 * Connects the lobby's buttons and window events to the home screen. Awake first fills the unset
 * references from fixed child paths, then makes the shared dialog object if needed, and adds the
 * click handlers last, because a handler can only be added to a button already found.
 * BindCharacterWindows is static and takes a plain screen history, so it also works without an
 * instance of this class.
 */
#include "screens/lobby/LobbyHomeBindings.h"

#include <functional>

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "screens/lobby/ScreenSceneHome.h"
#include "screens/lobby/UICharacterCreate.h"
#include "screens/lobby/UICharacterList.h"
#include "ui/kit/GlobalDialog.h"

namespace Varkendel {
namespace {

// An unset button is skipped, which is what makes each button optional.
void Bind(const Engine::Ref<Engine::Button>& button, std::function<void()> handler) {
  if (Engine::Button* b = button.Get()) b->onClick.Add(std::move(handler));
}

}  // namespace

void LobbyHomeBindings::BindCharacterWindows(Engine::Ref<ScreenHistory> history, UICharacterList* list,
                                             UICharacterCreate* create, Engine::Ref<Engine::Button> openCreate) {
  // The lambda outlives this call, so it keeps a reference instead of the raw pointer and looks
  // the window up at the click.
  Engine::Ref<UICharacterCreate> creation = create;
  Bind(openCreate, [history, creation] {
    if (ScreenHistory* screen = history.Get()) screen->Next(creation.Get());
  });
  if (create)
    create->eventOnCreateCharacter.Add([history] {
      if (ScreenHistory* screen = history.Get()) screen->Back();
    });
  // Nothing sets the open button's first state here: it stays as the scene has it until the list
  // raises one of these two events.
  if (list) {
    list->eventOnAbleToCreateCharacter.Add([openCreate] {
      if (Engine::Button* open = openCreate.Get()) open->GetGameObject().SetActive(true);
    });
    list->eventOnNotAbleToCreateCharacter.Add([openCreate] {
      if (Engine::Button* open = openCreate.Get()) open->GetGameObject().SetActive(false);
    });
  }
}

void LobbyHomeBindings::Awake() {
  using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
  Engine::GameObject& self = GetGameObject();
  // The empty path stands for this object itself.
  Engine::ChildBinding::Bind(home, self, "");
  Engine::ChildBinding::Bind(characterList, self, "CharacterList");
  Engine::ChildBinding::Bind(characterCreate, self, "CharacterCreate");
  Engine::ChildBinding::Bind(buttonSinglePlayer, self, "Menu/Window/SinglePlayer");
  Engine::ChildBinding::Bind(buttonMultiplayer, self, "Menu/Window/Multiplayer");
  Engine::ChildBinding::Bind(buttonHost, self, "Menu/Window/Host");
  Engine::ChildBinding::Bind(buttonExit, self, "Menu/Window/Exit");
  Engine::ChildBinding::Bind(buttonJoin, self, "LanConnection/Window/Join");
  Engine::ChildBinding::Bind(buttonJoinDiscovery, self, "LanConnection/Window/JoinFound");
  Engine::ChildBinding::Bind(buttonOpenCreate, self, "CharacterList/Window/Create");
  // Back buttons set in the layout replace the fixed ones as a whole: with even one set, none of
  // the three paths is looked up. A path without a button adds no entry.
  if (backButtons.empty())
    for (const char* path : {"LanConnection/Window/Back", "CharacterList/Window/Back", "CharacterCreate/Window/Back"}) {
      Engine::Ref<Engine::Button> back;
      Engine::ChildBinding::Bind(back, self, path);
      if (back.Get()) backButtons.push_back(back);
    }
  // The test keeps a second dialog object from being made while an instance exists; without a
  // template nothing is made.
  if (!GlobalDialog::Instance())
    if (Engine::GameObject* prefab = globalDialogPrefab.Get()) Engine::Instantiate(*prefab)->SetName("GlobalDialog");

  // The handlers look the screens up at the click, so a screen destroyed meanwhile is skipped.
  auto onHome = [this](void (ScreenSceneHome::*handler)()) {
    // Reads home at the click and not now, so a screen assigned after Awake is the one called.
    return [this, handler] {
      if (ScreenSceneHome* screen = home.Get()) (screen->*handler)();
    };
  };
  Bind(buttonSinglePlayer, onHome(&ScreenSceneHome::OnClickSinglePlayer));
  Bind(buttonMultiplayer, onHome(&ScreenSceneHome::OnClickMultiplayer));
  Bind(buttonHost, onHome(&ScreenSceneHome::OnClickHost));
  Bind(buttonJoin, onHome(&ScreenSceneHome::OnClickJoin));
  Bind(buttonJoinDiscovery, onHome(&ScreenSceneHome::OnClickJoinDiscovery));
  Bind(buttonExit, onHome(&ScreenSceneHome::OnClickExit));
  for (const auto& back : backButtons) Bind(back, onHome(&ScreenSceneHome::Back));
  // Comes after the lookups because it needs the windows and the button they found. The home
  // screen serves as the screen history.
  BindCharacterWindows(home.Get(), characterList.Get(), characterCreate.Get(), buttonOpenCreate);
}

}  // namespace Varkendel
