/*
 * Connects the skill window and hotkey bar to their HUD button and keys. Binding fills only unset
 * references, and the key reader then toggles the window or presses a slot's own button, so a
 * hotkey runs the same handlers as a click on that slot.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/UIGameEntityPanels.h"

namespace GameAssets::Scripts::Avatar::UI::Scenes {

using Varkendel::FindNamedChild;

// The skill window "Skills" with the HUD's button "SkillsButton", and the hotkey bar "Hotkeys".
void GamePlayUi::BindSkillWindows() {
  Engine::GameObject& self = GetGameObject();
  if (!uiSkills)
    if (Engine::GameObject* child = FindNamedChild(self, "Skills")) uiSkills = child->GetComponent<UiPanelBase>();
  if (!uiHotkeys)
    if (Engine::GameObject* child = FindNamedChild(self, "Hotkeys")) uiHotkeys = child->GetComponent<UiPanelBase>();
  // Each call adds another listener, so binding twice would make one click toggle the window
  // twice.
  if (Engine::GameObject* open = FindNamedChild(self, "SkillsButton"))
    if (auto* button = open->GetComponent<Engine::Button>()) button->onClick.Add([this] { ToggleSkills(); });
}

void GamePlayUi::ToggleSkills() {
  if (UiPanelBase* skills = uiSkills.Get()) skills->Toggle();
}

void GamePlayUi::ShowHotkeys(bool show) {
  UiPanelBase* bar = uiHotkeys.Get();
  if (!bar) return;
  if (show) bar->Show();
  else bar->Hide();
}

// Only children with a "Use" button count towards `place`. With children frame, A, B and place 1,
// the frame is skipped, A takes 0 and B is pressed. A hidden bar ignores its keys.
bool GamePlayUi::UseHotkeySlot(size_t place) {
  UiPanelBase* bar = uiHotkeys.Get();
  if (!bar || !bar->GetGameObject().ActiveInHierarchy()) return false;
  size_t seen = 0;
  for (Engine::Transform* child : bar->GetGameObject().GetTransform().Children()) {
    Engine::GameObject* use = FindNamedChild(child->GetGameObject(), "Use");
    auto* button = use ? use->GetComponent<Engine::Button>() : nullptr;
    if (!button) continue;
    if (seen++ != place) continue;
    button->Press();
    return true;
  }
  return false;
}

void GamePlayUi::ReadSkillKeys() {
  Engine::Input& input = Engine::Input::Of(GetWorld());
  if (skillsKey != Engine::KeyCode::None && input.GetKeyDown(skillsKey)) ToggleSkills();
  // The index is the slot's place, so a None entry disables its slot without shifting later ones.
  for (size_t i = 0; i < hotkeyKeys.size(); ++i)
    if (hotkeyKeys[i] != Engine::KeyCode::None && input.GetKeyDown(hotkeyKeys[i])) UseHotkeySlot(i);
}

}  // namespace GameAssets::Scripts::Avatar::UI::Scenes
