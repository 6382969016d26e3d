#include "base/utils/ComponentCollector.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

std::vector<Engine::Ref<Engine::Component>>& ComponentCollector::Get(std::type_index type) {
  auto& list = Engine::World::Current().Service<ComponentCollector>().cache_[type];
  // Registers never take their components back, so the entries of destroyed ones go here.
  std::erase_if(list, [](const Engine::Ref<Engine::Component>& entry) {
    const Engine::Component* component = entry.Get();
    if (!component || !component->IsAttached() || component->GetGameObject().IsDestroyed()) return true;
    const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(component);
    return behaviour && behaviour->IsDestroyed();
  });
  return list;
}

}  // namespace Varkendel
