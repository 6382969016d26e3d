#pragma once

#include <cstdint>

namespace Varkendel {

// The game's one table of layer numbers. The player manager publishes them under its own names
// and the layer manager reads the few it keeps from here, so both always agree.
struct GameLayers {
  static constexpr int32_t Default = 0;
  static constexpr int32_t IgnoreRaycast = 2;
  static constexpr int32_t Water = 4;
  static constexpr int32_t IgnoreCameraCollision = 6;
  static constexpr int32_t Traffic = 7;
  static constexpr int32_t Other = 10;
  static constexpr int32_t Car = 11;
  static constexpr int32_t CarWheels = 12;
  static constexpr int32_t FootstepDetector = 13;
  static constexpr int32_t MainCamera = 13;
  static constexpr int32_t Character = 14;
  static constexpr int32_t Ragdoll = 15;
  static constexpr int32_t Terrain = 19;
  static constexpr int32_t Harvestable = 20;
  static constexpr int32_t DevTools = 22;
  static constexpr int32_t ItemDrop = 24;
  static constexpr int32_t Obstacle = 25;
  static constexpr int32_t IgnorePlayerCollision = 26;
  static constexpr int32_t Building = 27;
  static constexpr int32_t BuildingPreview = 28;
  static constexpr int32_t ObstacleVehicle = 30;
  static constexpr int32_t ObstacleSensor = 31;

  static constexpr int32_t Mask(int32_t layer) { return static_cast<int32_t>(1u << static_cast<uint32_t>(layer)); }
};

}  // namespace Varkendel
