#pragma once

#include "base/physics/DirectionType2D.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Varkendel {

// Stateless helpers for cursor positions, clamping, camera-relative directions, 2D facing and
// bounds. The map's dimension type and the target layers come from the world's
// IGameplaySettings (3D and every layer without one).
class GameplayUtils {
 public:
  // 3D: the point the camera ray through the cursor hits within `distance` on the target layers.
  // 2D, or when nothing is hit: the camera's screen-to-world point of the cursor (depth from z).
  static Engine::Vector3 CursorWorldPosition(const Engine::Camera& camera, const Engine::Vector3& cursorPosition,
                                             float distance);

  // `validatingPosition` when it is within `distance` of the centre, else the point at `distance`
  // from the centre toward it. A negative distance counts as 0.
  static Engine::Vector3 ClampPosition(const Engine::Vector3& centerPosition, const Engine::Vector3& validatingPosition,
                                       float distance);

  // 2D: (xAxis, yAxis, 0). 3D: the camera's flattened forward × yAxis + flattened right × xAxis,
  // normalised only when longer than 1; an axis shorter than 1e-5 once flattened counts as zero.
  // No camera gives the 3D result of zero axes.
  static Engine::Vector3 GetDirectionByAxes(const Engine::Transform* cameraTransform, float xAxis, float yAxis);
  static Engine::Vector3 GetDirectionByAxes(const Engine::Transform* cameraTransform, float xAxis, float yAxis,
                                            bool dimension2D);

  // The facing of a direction: eight sectors of 45 degrees centred on the straight and diagonal
  // directions (y up); a zero vector faces Down.
  static DirectionType2D GetDirectionTypeByVector2(const Engine::Vector2& direction);

  // The bounds of the object's collider (2D on a 2D map) with the centre relative to the
  // object's position; empty bounds at the origin when it has none.
  static Engine::Bounds MakeLocalBoundsByCollider(const Engine::Transform& transform);

  // Distance between the point of `a` nearest to b's centre and the point of `b` nearest to a's
  // centre.
  static float BoundsDistance(const Engine::Bounds& a, const Engine::Bounds& b);
  // Distance from `point` to the nearest point of `a` (0 inside).
  static float BoundsDistance(const Engine::Bounds& a, const Engine::Vector3& point);

  // The flattening rule of GetDirectionByAxes: height 0, normalised, zero when shorter than 1e-5.
  static Engine::Vector3 FlattenedDirection(const Engine::Vector3& axis);
};

}  // namespace Varkendel
