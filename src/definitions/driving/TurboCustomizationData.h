/*
 * Adds two whole-number boosts, speed and rpm, to a customization record; both default to 0, which
 * adds nothing.
 */
#pragma once

#include <cstdint>

#include "definitions/driving/CustomizationData.h"

namespace GameAssets::Scripts::Data {

// A turbo upgrade.
class TurboCustomizationData : public CustomizationData {
 public:
  int32_t addSpeed = 0;
  int32_t addRpm = 0;

  template <class V>
  void Fields(V& v) {
    // The base fields go first, so a turbo keeps everything a customization has.
    CustomizationData::Fields(v);
    v("addSpeed", addSpeed);
    v("addRpm", addRpm);
  }
};

}  // namespace GameAssets::Scripts::Data
