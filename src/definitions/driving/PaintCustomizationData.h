/*
 * Describes a paint or vinyl as a buyable part: two colours, three image references, two surface
 * values and flags that tell the kinds apart.
 */
#pragma once

#include "definitions/driving/CustomizationData.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/math/Color.h"

namespace GameAssets::Scripts::Data {

// A body paint or a vinyl.
class PaintCustomizationData : public CustomizationData {
 public:
  // Independent of isVinyl; nothing here rules out both flags being set.
  bool isEmpty = false;
  bool isVinyl = false;
  Engine::Color col;
  Engine::Color spec;
  Engine::AssetReference side;
  Engine::AssetReference front;
  Engine::AssetReference top;
  float metallic = 0;
  // Starts at 0.95, not zero like metallic.
  float smoothness = 0.95f;

  template <class V>
  void Fields(V& v) {
    CustomizationData::Fields(v);
    v("isEmpty", isEmpty);
    v("isVinyl", isVinyl);
    v("col", col);
    v("spec", spec);
    v("side", side);
    v("front", front);
    v("top", top);
    v("metallic", metallic);
    v("smoothness", smoothness);
  }
};

}  // namespace GameAssets::Scripts::Data
