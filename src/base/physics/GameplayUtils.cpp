/*
 * Stateless geometry helpers for cursor picking, movement input, facing and bounds. Those that
 * depend on the map type ask the current world's settings on each call, so nothing is cached
 * between worlds. Camera-relative input goes through FlattenedDirection, which keeps the camera's
 * pitch from slowing or lifting movement.
 */
#include "base/physics/GameplayUtils.h"

#include <algorithm>
#include <cmath>

#include "base/physics/IGameplaySettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace Varkendel {
namespace {

constexpr float kZeroAxisLength = 1e-5f;

// Null when there is no current world or it has no settings, so callers must test the result.
const IGameplaySettings* Settings() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? world->Single<IGameplaySettings>() : nullptr;
}

bool IsDimension2D() {
  const IGameplaySettings* settings = Settings();
  return settings && settings->IsDimension2D();
}

}  // namespace

Engine::Vector3 GameplayUtils::CursorWorldPosition(const Engine::Camera& camera, const Engine::Vector3& cursorPosition,
                                                   float distance) {
  if (!IsDimension2D()) {
    const IGameplaySettings* settings = Settings();
    const int32_t mask = settings ? settings->GetTargetLayerMask() : Engine::LayerMasks::AllLayers;
    Engine::RaycastHit hit;
    // A miss falls through to the same screen-to-world conversion that 2D maps use.
    if (Engine::Physics::Raycast(camera.ScreenPointToRay(cursorPosition), hit, distance, mask)) return hit.point;
  }
  return camera.ScreenToWorldPoint(cursorPosition);
}

Engine::Vector3 GameplayUtils::ClampPosition(const Engine::Vector3& centerPosition,
                                             const Engine::Vector3& validatingPosition, float distance) {
  const Engine::Vector3 offset = validatingPosition - centerPosition;
  const float limit = std::max(distance, 0.0f);
  const float length = offset.magnitude();
  // Returning here also covers a zero offset, so the division below never sees a zero length. With
  // the centre at the origin, point (6, 0, 8) and distance 5, the length is 10 and the result is
  // (3, 0, 4).
  if (length <= limit) return validatingPosition;
  return centerPosition + offset * (limit / length);
}

Engine::Vector3 GameplayUtils::FlattenedDirection(const Engine::Vector3& axis) {
  const Engine::Vector3 flat{axis.x, 0, axis.z};
  const float length = flat.magnitude();
  // Dividing a nearly zero vector would blow up rounding noise, as when the camera looks straight
  // down and its forward has almost no horizontal part.
  return length < kZeroAxisLength ? Engine::Vector3::zero : flat / length;
}

Engine::Vector3 GameplayUtils::GetDirectionByAxes(const Engine::Transform* cameraTransform, float xAxis, float yAxis) {
  return GetDirectionByAxes(cameraTransform, xAxis, yAxis, IsDimension2D());
}

Engine::Vector3 GameplayUtils::GetDirectionByAxes(const Engine::Transform* cameraTransform, float xAxis, float yAxis,
                                                  bool dimension2D) {
  if (dimension2D) return {xAxis, yAxis, 0};
  if (!cameraTransform) return Engine::Vector3::zero;
  const Engine::Vector3 forward = FlattenedDirection(cameraTransform->Forward());
  const Engine::Vector3 right = FlattenedDirection(cameraTransform->Right());
  const Engine::Vector3 direction = forward * yAxis + right * xAxis;
  // Axes (1, 1) would give a length of about 1.41 and faster diagonal movement, so they are scaled
  // to 1; a half-pushed stick at 0.5 keeps its shorter length.
  return direction.sqrMagnitude() > 1 ? direction.normalized() : direction;
}

DirectionType2D GameplayUtils::GetDirectionTypeByVector2(const Engine::Vector2& direction) {
  if (direction.x == 0 && direction.y == 0) return DirectionType2D::Down;
  // Sector 0 is centred on Right, counting counter-clockwise in steps of 45 degrees.
  static constexpr DirectionType2D kSectors[8] = {
      DirectionType2D::Right, DirectionType2D::UpRight,  DirectionType2D::Up,   DirectionType2D::UpLeft,
      DirectionType2D::Left,  DirectionType2D::DownLeft, DirectionType2D::Down, DirectionType2D::DownRight,
  };
  float degrees = Engine::Mathf::Atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg;
  if (degrees < 0) degrees += 360;
  // Adding half a sector centres each one on its direction. For (1, -1) the angle is 315, and
  // 337.5 / 45 = 7.5 gives sector 7, DownRight. At 350 degrees the quotient is about 8.28, and the
  // modulo wraps 8 back to 0, Right.
  const int sector = static_cast<int>(std::floor((degrees + 22.5f) / 45.0f)) % 8;
  return kSectors[sector];
}

Engine::Bounds GameplayUtils::MakeLocalBoundsByCollider(const Engine::Transform& transform) {
  const Engine::GameObject& object = transform.GetGameObject();
  Engine::Bounds bounds;
  if (IsDimension2D()) {
    const Engine::Collider2D* collider = object.GetComponent<Engine::Collider2D>();
    if (!collider) return {};
    bounds = collider->GetBounds();
  } else {
    const Engine::Collider* collider = object.GetComponent<Engine::Collider>();
    if (!collider) return {};
    bounds = collider->GetBounds();
  }
  // Only the centre is shifted; the size stays as the collider reports it.
  bounds.center = bounds.center - transform.Position();
  return bounds;
}

float GameplayUtils::BoundsDistance(const Engine::Bounds& a, const Engine::Bounds& b) {
  // For boxes of half-size 1 centred at x = 0 and x = 5, the nearest points are at 1 and 4, giving
  // 3.
  return Engine::Vector3::Distance(a.ClosestPoint(b.center), b.ClosestPoint(a.center));
}

float GameplayUtils::BoundsDistance(const Engine::Bounds& a, const Engine::Vector3& point) {
  return Engine::Vector3::Distance(a.ClosestPoint(point), point);
}

}  // namespace Varkendel
