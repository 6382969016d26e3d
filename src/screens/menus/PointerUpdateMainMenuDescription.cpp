/*
 * Clears the pointer highlight on deselection by sending the Selectable cached in Awake a pointer
 * exit with blank event data, but only while a main menu screen exists.
 */
#include "screens/menus/PointerUpdateMainMenuDescription.h"

#include "engine/core/GameObject.h"
#include "screens/menus/MainMenuScreen.h"

namespace GameAssets::Scripts::Interface {

void PointerUpdateMainMenuDescription::Awake() { _selectable = GetGameObject().GetComponent<Engine::Selectable>(); }

void PointerUpdateMainMenuDescription::OnDeselect(Engine::BaseEventData&) {
  if (!MainMenuScreen::Instance()) return;
  Engine::Selectable* selectable = _selectable.Get();
  if (!selectable) return;
  Engine::PointerEventData none;
  selectable->OnPointerExit(none);
}

}  // namespace GameAssets::Scripts::Interface
