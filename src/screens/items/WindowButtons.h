#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "screens/character/NamedChildren.h"

namespace Varkendel {

// Binds the button of `window`'s child `name` to one of the window's actions; nothing when the
// child or its button is missing. The window may be destroyed before the button is clicked.
template <class W>
void BindButton(Engine::GameObject& owner, std::string_view name, W* window, void (W::*action)()) {
  Engine::GameObject* child = NamedChildren::Find(owner, name);
  auto* button = child ? child->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.Add([self = Engine::Ref<W>(window), action] {
    if (W* w = self.Get()) (w->*action)();
  });
}

}  // namespace Varkendel
