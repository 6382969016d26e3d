#pragma once

#include <cstdint>

#include "engine/core/World.h"

namespace Varkendel {

// Where the attribute entry sends its add-point request when something other than the owning
// character entity carries it (a host that answers the request itself). Registered as its
// world's single instance while it exists; without one the owning character sends it.
class IAttributeIncreaseRequests {
 public:
  virtual ~IAttributeIncreaseRequests() = default;
  // Asks the server to add one point to the attribute; false when nothing was sent.
  virtual bool CallServerAddAttribute(int32_t dataId) = 0;

  static IAttributeIncreaseRequests* Instance() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->Single<IAttributeIncreaseRequests>() : nullptr;
  }
};

}  // namespace Varkendel
