/*
 * Bundles a camera's distance, height and offset as one asset, all zero until a visitor fills them
 * in.
 */
#pragma once

#include "engine/assets/DataAsset.h"

namespace GameAssets::Scripts::Data {

// A camera preset.
class CameraPresetData : public Engine::DataAsset {
 public:
  float distance = 0;
  float height = 0;
  float offset = 0;

  template <class V>
  void Fields(V& v) {
    v("distance", distance);
    v("height", height);
    v("offset", offset);
  }
};

}  // namespace GameAssets::Scripts::Data
