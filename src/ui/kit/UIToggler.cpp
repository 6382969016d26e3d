/*
 * Toggles the referenced screen in the Update where the key goes down; key None or an empty
 * reference does nothing.
 */
#include "ui/kit/UIToggler.h"

#include "engine/input/Input.h"

namespace Varkendel {

void UIToggler::Update() {
  if (keyCode == Engine::KeyCode::None || !Engine::Input::Of(GetWorld()).GetKeyDown(keyCode)) return;
  if (GameAssets::Scripts::Interface::ScreenBase* screen = ui.Get()) screen->Toggle();
}

}  // namespace Varkendel
