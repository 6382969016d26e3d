#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"

namespace Varkendel {

// Raises one event per mouse button for a pointer click on its object.
class UIClick : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  Engine::Event<> onLeftClick;
  Engine::Event<> onMiddleClick;
  Engine::Event<> onRightClick;

  template <class V>
  void Fields(V&) {}

  void OnPointerClick(Engine::PointerEventData& e) override {
    switch (e.button) {
      case Engine::PointerButton::Left: onLeftClick.Invoke(); break;
      case Engine::PointerButton::Right: onRightClick.Invoke(); break;
      case Engine::PointerButton::Middle: onMiddleClick.Invoke(); break;
    }
  }
};

}  // namespace Varkendel
