#pragma once

#include "engine/assets/DataAsset.h"

// Saves and loads characters, storage and buildings; the session subsystem implements it.
class BaseGameSaveSystem : public Engine::DataAsset {
 public:
  template <class V>
  void Fields(V&) {}
};
