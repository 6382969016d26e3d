#pragma once

#include "engine/assets/DataAsset.h"

// The replaceable policy every computed number of the role-playing layer goes through.
class BaseGameplayRule : public Engine::DataAsset {
 public:
  template <class V>
  void Fields(V&) {}
};
