/*
 * Returns the current world's component list for a type, by reference for changing.
 */
#include "records/utils/ComponentCollector.h"

namespace Varkendel {

std::vector<Engine::Ref<Engine::Component>>& ComponentCollector::Get(std::type_index type) {
  return Engine::World::Current().Service<ComponentCollector>().cache_[type];
}

}  // namespace Varkendel
