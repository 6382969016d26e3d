#include "screens/character/NamedChildren.h"

#include <vector>

#include "engine/core/Transform.h"

namespace Varkendel {

Engine::GameObject* NamedChildren::Find(Engine::GameObject& owner, std::string_view name) {
  // Breadth of one level at a time would find a nearer namesake; depth first keeps tree order.
  std::vector<Engine::Transform*> pending;
  for (Engine::Transform* child : owner.GetTransform().Children()) pending.push_back(child);
  std::vector<Engine::Transform*> stack(pending.rbegin(), pending.rend());
  // Bounded by the size of the tree: every object is visited once.
  while (!stack.empty()) {
    Engine::Transform* t = stack.back();
    stack.pop_back();
    if (!t) continue;
    Engine::GameObject& go = t->GetGameObject();
    if (go.Name() == name) return &go;
    const auto children = t->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

}  // namespace Varkendel
