#include "screens/menus/QuitConfirmScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace GameAssets::Scripts::Interface {

void QuitConfirmScreen::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  registered_ = true;
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  ScreenBase::Awake();
  InitializeWindow();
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

}  // namespace GameAssets::Scripts::Interface
