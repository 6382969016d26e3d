#pragma once

#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel {

class GameBuildingEntity;

// Where a building piece may stand: the one rule the preview's detectors and the server's check
// of a construct request share.
class BuildingPlacement {
 public:
  // Not while touching another piece; then on the ground, or resting on a piece.
  static bool CanBuild(bool partsOverlap, bool groundOverlap, bool restsOnPart) {
    return !partsOverlap && (groundOverlap || restsOnPart);
  }
  // The layer placed pieces are on (the game instance's building layer when it names one) and
  // the terrain's.
  static int32_t BuildingLayer();
  static int32_t TerrainLayer();
  // Server: the rule above with the boxes of the piece's detector template put at the pose; false
  // when the piece has no detector template with boxes to test.
  static bool CanBuildAt(const GameBuildingEntity& piece, const Engine::Vector3& position,
                         const Engine::Quaternion& rotation);
};

}  // namespace Varkendel
