/*
 * Moves the interface selection to an object and runs the selection of the control found on it.
 */
#include "vehicles/input/PlayerInputManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace GameAssets::Scripts::Input {

void PlayerInputManager::SetNewSelection(Engine::GameObject* newSelection) {
  Engine::EventSystem& events = Engine::EventSystem::Of(GetWorld());
  if (!events.AlreadySelecting()) events.SetSelectedGameObject(newSelection);
  // Remembered even when the event system was busy; a null selection clears it and ends the call,
  // as there is no control to look up.
  selected_ = newSelection;
  if (!newSelection) return;
  if (auto* button = newSelection->GetComponent<Engine::Button>()) {
    button->Select();
  } else if (auto* toggle = newSelection->GetComponent<Engine::Toggle>()) {
    toggle->Select();
  } else if (auto* field = newSelection->GetComponent<Engine::InputField>()) {
    field->Select();
    field->ActivateInputField();
  }
}

}  // namespace GameAssets::Scripts::Input
