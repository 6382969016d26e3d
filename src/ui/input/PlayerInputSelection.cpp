/*
 * Keeps a UI control selected on behalf of the input manager. SetNewSelection moves the selection
 * on request, while KeepSelection compares the event system's selection with `selected_` and
 * either adopts the new object or restores the earlier one. Both finish through Reselect.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Input {

namespace {

// Selects the control on the object again; a button also hears "OnSelectedEvent".
void Reselect(Engine::GameObject& object, bool sendSelectedEvent) {
  // The first match wins: an object with both a button and a toggle is handled as a button.
  if (auto* button = object.GetComponent<Engine::Button>()) {
    button->Select();
    if (!sendSelectedEvent) return;
    for (ISelectedEventReceiver* receiver : object.GetComponents<ISelectedEventReceiver>()) receiver->OnSelectedEvent();
  } else if (auto* toggle = object.GetComponent<Engine::Toggle>()) {
    toggle->Select();
  } else if (auto* field = object.GetComponent<Engine::InputField>()) {
    field->Select();
    field->ActivateInputField();
  }
}

}  // namespace

void PlayerInputManager::SetNewSelection(Engine::GameObject* newSelection) {
  Engine::EventSystem& events = Engine::EventSystem::Of(GetWorld());
  // Left out while the event system is in the middle of a selection; `selected_` still records the
  // wish.
  if (!events.AlreadySelecting()) events.SetSelectedGameObject(newSelection);
  selected_ = newSelection;
  if (newSelection) Reselect(*newSelection, false);
}

void PlayerInputManager::KeepSelection() {
  Engine::EventSystem& events = Engine::EventSystem::Of(GetWorld());
  Engine::GameObject* current = events.CurrentSelectedGameObject();
  if (current == selected_.Get()) return;
  if (current) {
    selected_ = current;
    // Cleared first, so that selecting `current` is a change and not a repeat.
    events.SetSelectedGameObject(nullptr);
    events.SetSelectedGameObject(current);
  } else {
    // A tap on empty space: the previous selection comes back.
    events.SetSelectedGameObject(previousSelection_.Get());
  }
  // Receivers on a button are told here, unlike in SetNewSelection.
  if (Engine::GameObject* selected = selected_.Get()) Reselect(*selected, true);
  previousSelection_ = selected_.Get();
}

}  // namespace GameAssets::Scripts::Input
