#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Varkendel {

enum class GameAreaType : uint8_t { Radius = 0, Square = 1 };

// A scene component covering a region where things are placed at random grounded positions.
class GameArea : public Engine::Behaviour {
 public:
  static constexpr float GROUND_DETECTION_DISTANCE = 100;
  static constexpr float GROUND_DETECTION_Y_OFFSETS = 3;
  static constexpr int32_t FIND_GROUND_RAYCAST_HIT_SIZE = 10;

  Engine::Color gizmosColor{1, 0, 1, 1};
  GameAreaType type = GameAreaType::Radius;
  float randomRadius = 5;
  float squareSizeX = 0;
  float squareSizeZ = 0;
  float squareGizmosHeight = 5;

  // The shape is read as "areaType": a component's "type" names its class.
  template <class V>
  void Fields(V& v) {
    v("areaType", type);
    v("randomRadius", randomRadius);
    v("squareSizeX", squareSizeX);
    v("squareSizeZ", squareSizeZ);
  }

  // Layers the ground search of GetRandomPosition hits.
  virtual int32_t GroundLayerMask() const { return -1; }

  // In 2D a point of the shape in the x-y plane; in 3D a point of the shape 3 units above the
  // area, dropped onto the ground (or left there when no ground is below). The Radius shape draws
  // each axis on its own, so it covers a square, not a disc.
  Engine::Vector3 GetRandomPosition() const;
  // In 3D a whole number of degrees about the up axis; none in 2D.
  Engine::Quaternion GetRandomRotation() const;

 protected:
  // Shared by every area; each call uses it only while it runs.
  static std::array<Engine::RaycastHit, FIND_GROUND_RAYCAST_HIT_SIZE> findGroundRaycastHits;
};

}  // namespace Varkendel
