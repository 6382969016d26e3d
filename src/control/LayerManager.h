#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Varkendel {

// The layer numbers the game relies on, and the two masks each scene sets for its own layout.
class LayerManager : public Engine::Behaviour {
 public:
  static constexpr int32_t WaterLayer = 4;
  static constexpr int32_t VehicleLayer = 8;
  static constexpr int32_t BuildingLayer = 13;
  static constexpr int32_t MainCameraLayer = 13;  // shares its number with BuildingLayer
  static constexpr int32_t TerrainLayer = 19;

  int32_t hitPointMask = 0;         // layers hit-point rays test
  int32_t groundDetectionMask = 0;  // layers that count as ground

  template <class V>
  void Fields(V& v) {
    v("hitPointMask", hitPointMask);
    v("groundDetectionMask", groundDetectionMask);
  }
};

}  // namespace Varkendel
