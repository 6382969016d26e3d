#pragma once

#include <cstdint>

#include "base/physics/GameLayers.h"
#include "engine/core/Behaviour.h"

namespace Varkendel {

// The layer numbers the game relies on, and the two masks each scene sets for its own layout.
class LayerManager : public Engine::Behaviour {
 public:
  static constexpr int32_t WaterLayer = GameLayers::Water;
  static constexpr int32_t VehicleLayer = GameLayers::Car;
  static constexpr int32_t BuildingLayer = GameLayers::Building;
  static constexpr int32_t MainCameraLayer = GameLayers::MainCamera;
  static constexpr int32_t TerrainLayer = GameLayers::Terrain;

  int32_t hitPointMask = 0;         // layers hit-point rays test
  int32_t groundDetectionMask = 0;  // layers that count as ground

  template <class V>
  void Fields(V& v) {
    v("hitPointMask", hitPointMask);
    v("groundDetectionMask", groundDetectionMask);
  }
};

}  // namespace Varkendel
