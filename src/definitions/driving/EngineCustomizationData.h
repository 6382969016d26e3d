/*
 * Extends a buyable part with speed and torque amounts, both zero by default, visited after the
 * inherited fields.
 */
#pragma once

#include <cstdint>

#include "definitions/driving/CustomizationData.h"

namespace GameAssets::Scripts::Data {

// An engine upgrade.
class EngineCustomizationData : public CustomizationData {
 public:
  int32_t addSpeed = 0;
  int32_t addTorque = 0;

  template <class V>
  void Fields(V& v) {
    CustomizationData::Fields(v);
    v("addSpeed", addSpeed);
    v("addTorque", addTorque);
  }
};

}  // namespace GameAssets::Scripts::Data
