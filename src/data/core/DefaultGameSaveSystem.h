#pragma once

#include "data/core/BaseGameSaveSystem.h"

// The save system used when none is configured (character, storage and world save files).
class DefaultGameSaveSystem : public BaseGameSaveSystem {
 public:
  template <class V>
  void Fields(V& v) {
    BaseGameSaveSystem::Fields(v);
  }
};
