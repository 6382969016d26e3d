#pragma once

#include "engine/assets/DataAsset.h"

// Handles privileged chat commands.
class BaseGMCommands : public Engine::DataAsset {
 public:
  template <class V>
  void Fields(V&) {}
};
