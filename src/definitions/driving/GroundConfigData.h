#pragma once

#include <cstdint>

#include "engine/assets/DataAsset.h"

namespace GameAssets::Scripts::Data {

// A ground surface; a stable one makes the car's pose its last safe pose.
class GroundConfigData : public Engine::DataAsset {
 public:
  int32_t id = 0;
  bool isStablePosition = false;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("isStablePosition", isStablePosition);
  }
};

}  // namespace GameAssets::Scripts::Data
