#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/InterfaceManager.h"

namespace GameAssets::Scripts::Interface {

// Makes the button on `object` (if it has one) run `action` of `screen`; the click does nothing
// while the interface is loading or once the screen is gone.
template <class TScreen>
void BindScreenButton(Engine::GameObject* object, TScreen* screen, void (TScreen::*action)()) {
  Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.Add([ref = Engine::Ref<TScreen>(screen), action] {
    if (TScreen* s = ref.Get(); s && !InterfaceManager::LoadingNow()) (s->*action)();
  });
}

}  // namespace GameAssets::Scripts::Interface
