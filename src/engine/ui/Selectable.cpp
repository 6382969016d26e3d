/*
 * Turns pointer and selection events into three flags and paints the state they add up to on a
 * graphic. Each handler stores its flag first and then calls UpdateTint, which works the state out
 * afresh through CurrentSelectionState. Pressing does not set the selected flag directly: Select
 * asks the event system, and the flag changes in OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() {
  return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

// The order of the tests is the priority: a control that is hovered, selected and pressed at once
// reports Pressed, and Disabled hides all three flags without clearing them.
SelectionState Selectable::CurrentSelectionState() {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() {
  if (Graphic* g = targetGraphic.Get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::UpdateTint() {
  Graphic* g = TargetGraphic();
  if (!g) return;
  switch (CurrentSelectionState()) {
    case SelectionState::Normal: g->SetTint(colors.normalColor); break;
    case SelectionState::Highlighted: g->SetTint(colors.highlightedColor); break;
    case SelectionState::Pressed: g->SetTint(colors.pressedColor); break;
    case SelectionState::Selected: g->SetTint(colors.selectedColor); break;
    case SelectionState::Disabled: g->SetTint(colors.disabledColor); break;
  }
}

void Selectable::Select() {
  EventSystem& es = EventSystem::Of(GetWorld());
  // A selection change already under way must not start another from inside its handlers.
  if (es.AlreadySelecting()) return;
  es.SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  if (IsInteractable()) Select();
  pressed_ = true;
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pressed_ = false;
  UpdateTint();
}

void Selectable::OnSelect(BaseEventData&) {
  selected_ = true;
  UpdateTint();
}

void Selectable::OnDeselect(BaseEventData&) {
  selected_ = false;
  UpdateTint();
}

void Selectable::OnDisable() {
  // A disabled control may get no exit or release event, so both pointer flags are dropped here;
  // the selected flag stays until OnDeselect.
  hovered_ = pressed_ = false;
  UpdateTint();
}

}  // namespace Engine
