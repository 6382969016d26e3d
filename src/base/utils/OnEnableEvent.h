#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Varkendel::UtilsComponents {

// Fires `onEnable` each time the component or its object is switched on.
class OnEnableEvent : public Engine::Behaviour {
 public:
  Engine::Event<> onEnable;
  void OnEnable() override { onEnable.Invoke(); }
};

// Fires `onDisable` each time the component or its object is switched off.
class OnDisableEvent : public Engine::Behaviour {
 public:
  Engine::Event<> onDisable;
  void OnDisable() override { onDisable.Invoke(); }
};

}  // namespace Varkendel::UtilsComponents
