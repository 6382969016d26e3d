/*
 * Left clicks and submits both go through Press, which holds the one check for interactability.
 */
#include "engine/ui/Button.h"

#include "engine/ui/EventData.h"

namespace Engine {

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace Engine
