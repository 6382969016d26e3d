#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A push button: a primary-button click or a submit runs the click listeners in the order they
// were added, when the button is interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> onClick;

  template <class V>
  void Fields(V& v) {
    v("interactable", interactable);
  }

  // What a click does, for code that presses the button itself.
  void Press();
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
};

}  // namespace Engine
