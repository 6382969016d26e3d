/*
 * Draws random placements for an area around its transform, using the random source of the area's
 * world. The shape gives two offsets, which 2D applies to x and y, while 3D applies them to x and
 * z and then searches for ground below. Subclasses steer that search through GroundLayerMask.
 */
#include "definitions/world/GameArea.h"

#include "base/utils/PhysicUtils.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Varkendel {

std::array<Engine::RaycastHit, GameArea::FIND_GROUND_RAYCAST_HIT_SIZE> GameArea::findGroundRaycastHits{};

namespace {

bool Is2D() {
  const GameInstance* instance = GameInstance::Instance();
  return instance && instance->GetDimensionType() == DimensionType::Dimension2D;
}

}  // namespace

Engine::Vector3 GameArea::GetRandomPosition() const {
  Engine::RandomSource& rng = GetGameObject().GetWorld().Rng();
  const Engine::Vector3 p = GetTransform().Position();
  float offsetA;
  float offsetB;
  if (type == GameAreaType::Square) {
    // Square sizes are full widths while the radius is a half width: size 10 and radius 5 both
    // give offsets from -5 to 5.
    offsetA = rng.Range(-0.5f, 0.5f) * squareSizeX;
    offsetB = rng.Range(-0.5f, 0.5f) * squareSizeZ;
  } else {
    offsetA = rng.Range(-1.0f, 1.0f) * randomRadius;
    offsetB = rng.Range(-1.0f, 1.0f) * randomRadius;
  }
  if (Is2D()) return {p.x + offsetA, p.y + offsetB, p.z};
  const Engine::Vector3 start(p.x + offsetA, p.y + GROUND_DETECTION_Y_OFFSETS, p.z + offsetB);
  return PhysicUtils::FindGroundedPosition(start, findGroundRaycastHits, GROUND_DETECTION_DISTANCE, GroundLayerMask());
}

Engine::Quaternion GameArea::GetRandomRotation() const {
  if (Is2D()) return Engine::Quaternion::identity;
  // Integer bounds make this a whole-number draw; it is turned into a float only for Euler.
  const int32_t degrees = GetGameObject().GetWorld().Rng().Range(0, 360);
  return Engine::Quaternion::Euler(0, static_cast<float>(degrees), 0);
}

}  // namespace Varkendel
