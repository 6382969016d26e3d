#pragma once

#include <cstdint>

#include "engine/net/NetGameManager.h"

namespace Varkendel {

struct NetworkBehaviourExtensions {
  // The spawned object of that id, as its component T; false (and null) when there is no such
  // object or it has no T. Turns object ids received in requests into entities.
  template <class T>
  static bool TryGetEntityByObjectId(const Engine::NetGameManager& manager, uint32_t objectId, T*& entity) {
    entity = manager.FindSpawned<T>(objectId);
    return entity != nullptr;
  }
};

}  // namespace Varkendel
