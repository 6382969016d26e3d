#include "engine/physics/ContactBook.h"

namespace Engine::detail {

void CollectContactTargets(const GameObject& collider, const GameObject* body, std::vector<Ref<Behaviour>>& out) {
  out.clear();
  auto add = [&](const GameObject& go) {
    if (go.IsDestroyed() || !go.ActiveInHierarchy()) return;
    for (Behaviour* b : go.GetComponents<Behaviour>()) out.emplace_back(b);
  };
  add(collider);
  if (body && body != &collider) add(*body);
}

}  // namespace Engine::detail
