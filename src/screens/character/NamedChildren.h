#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Varkendel {

// A template cannot point a component at an object of its own tree, so the character views take
// the references left unset from children of fixed names.
class NamedChildren {
 public:
  // The first object named `name` below `owner`, depth first, inactive ones included.
  static Engine::GameObject* Find(Engine::GameObject& owner, std::string_view name);
  // The component T on the named child, when `ref` is unset.
  template <class T>
  static void Bind(Engine::Ref<T>& ref, Engine::GameObject& owner, std::string_view name) {
    if (ref.Get()) return;
    if (Engine::GameObject* child = Find(owner, name)) ref = child->GetComponent<T>();
  }
  static void BindObject(Engine::Ref<Engine::GameObject>& ref, Engine::GameObject& owner, std::string_view name) {
    if (!ref.Get()) ref = Find(owner, name);
  }
};

}  // namespace Varkendel
