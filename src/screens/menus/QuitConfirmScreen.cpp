/*
 * Asks before quitting: a quit control's button or the Escape key shows the confirmation, and its
 * yes button files the quit request. QuitGameTriggers reaches the screen through its static
 * instance. The screen claims the single slot in Awake and notes this in registered_, which later
 * callbacks test so that a duplicate binds nothing and releases nothing.
 */
#include "screens/menus/QuitConfirmScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/QuitRequest.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Interface {

void QuitConfirmScreen::Awake() {
  // Registration fails when another instance holds the slot; this object is then destroyed with
  // registered_ still false.
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  registered_ = true;
  // Only a root object is marked to survive scene loads; a parented one shares its parent's
  // lifetime.
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  ScreenBase::Awake();
  InitializeWindow();
}

void QuitConfirmScreen::Start() {
  if (!registered_) return;
  for (const auto& [name, action] :
       {std::pair<const char*, void (QuitConfirmScreen::*)()>{"Window/Yes", &QuitConfirmScreen::Button_Yes},
        {"Window/No", &QuitConfirmScreen::Button_No}}) {
    Engine::GameObject* object = ChildBinding::Find(GetGameObject(), name);
    // A missing child or button component is passed over and the other button is still bound.
    if (auto* button = object ? object->GetComponent<Engine::Button>() : nullptr) {
      // Copied by name: clang 14 does not capture a structured binding.
      button->onClick.Add([this, press = action] { (this->*press)(); });
    }
  }
}

void QuitConfirmScreen::Button_Yes() {
  Engine::QuitRequest::Of(GetWorld()).Request();
  Hide();
}

void QuitConfirmScreen::OnEnable() {
  if (!registered_) return;
  openHandle_ = OnOpenCallback.Add([] {});
  closeHandle_ = OnCloseCallback.Add([] {});
}

void QuitConfirmScreen::OnDisable() {
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
}

void QuitConfirmScreen::OnDestroy() {
  if (!registered_) return;
  ScreenBase::OnDestroy();
  GetWorld().UnregisterSingle(this);
}

void QuitGameTriggers::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { Button_Quit(); });
}

void QuitGameTriggers::Update() {
  if (!Engine::Input::Of(GetWorld()).GetKeyDown(Engine::KeyCode::Escape)) return;
  // One Escape answers the open question, another asks it again.
  QuitConfirmScreen* confirm = QuitConfirmScreen::Instance();
  auto* button = GetComponent<Engine::Button>();
  // The open confirmation is tested first and the other case is an else, so one key press cannot
  // close the question and ask it again in the same frame.
  if (confirm && confirm->IsVisible()) confirm->Button_No();
  else if (button && button->IsInteractable()) Button_Quit();
}

void QuitGameTriggers::Button_Quit() {
  if (QuitConfirmScreen* confirm = QuitConfirmScreen::Instance()) confirm->Show();
}

}  // namespace GameAssets::Scripts::Interface
