/*
 * Fills one row of the host list with a found host's character name and level, and turns a press
 * on the row's button into a selection. Awake binds the texts by child name, and UpdateData skips
 * a text that is still unbound.
 */
#include "screens/lobby/UIDiscoveryEntry.h"

#include "engine/core/ChildBinding.h"
#include "engine/ui/Button.h"
#include "screens/lobby/LobbyTexts.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

void UIDiscoveryEntry::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(uiTextName, self, "Name");
  Engine::ChildBinding::Bind(uiTextLevel, self, "Level");
  Engine::ChildBinding::Bind(objectSelected, self, "Selected");
  UISelectionEntry::Awake();
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
}

void UIDiscoveryEntry::UpdateData() {
  if (TextWrapper* name = uiTextName.Get()) name->SetText(UiTexts::Format(UiTexts::kFormatSimple, data_.characterName));
  if (TextWrapper* level = uiTextLevel.Get()) level->SetText(LobbyTexts::LevelText(data_.level));
}

}  // namespace Varkendel
