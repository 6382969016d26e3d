#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace GameAssets::Scripts::Interface {

// On a main-menu control: when keyboard or gamepad selection leaves the control, the highlight
// the pointer left on it is cleared. Pointer-enter and select do nothing.
class PointerUpdateMainMenuDescription : public Engine::Behaviour,
                                         public Engine::IPointerEnterHandler,
                                         public Engine::ISelectHandler,
                                         public Engine::IDeselectHandler {
 public:
  void OnPointerEnter(Engine::PointerEventData&) override {}
  void OnDeselect(Engine::BaseEventData& eventData) override;
  void OnSelect(Engine::BaseEventData&) override {}

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Selectable> _selectable;
};

}  // namespace GameAssets::Scripts::Interface
