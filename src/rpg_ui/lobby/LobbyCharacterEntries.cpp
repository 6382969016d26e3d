/*
 * Connects the lobby's rows to the character views on their own object. On Awake a row binds its
 * marker and its button; on redraw it looks the views up again and hands them its record or class,
 * so no view pointers are kept between redraws.
 */
#include "rpg_ui/lobby/LobbyCharacterEntries.h"

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "rpg_ui/lobby/ILobbyCharacterView.h"

namespace Varkendel {

std::vector<ILobbyCharacterView*> FindLobbyCharacterViews(const Engine::GameObject& object) {
  return object.GetComponents<ILobbyCharacterView>();
}

void UILobbyCharacterEntry::Awake() {
  // Bound before the base Awake, so the marker is already filled in should the base read it.
  Engine::ChildBinding::Bind(objectSelected, GetGameObject(), "Selected");
  UISelectionEntry::Awake();
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
}

void UILobbyCharacterClassEntry::Awake() {
  Engine::ChildBinding::Bind(objectSelected, GetGameObject(), "Selected");
  UISelectionEntry::Awake();
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
}

void UILobbyCharacterEntry::UpdateData() {
  // ShowCharacter takes a reference, so a row without a record has nothing to pass and leaves its
  // views as they are.
  if (!data_) return;
  for (ILobbyCharacterView* view : FindLobbyCharacterViews(GetGameObject())) view->ShowCharacter(*data_);
}

void UILobbyCharacterClassEntry::UpdateData() {
  // Null needs no check here, because a null class clears the views.
  for (ILobbyCharacterView* view : FindLobbyCharacterViews(GetGameObject())) view->ShowCharacterClass(data_);
}

}  // namespace Varkendel
