#pragma once

#include "base/movement/MovementTypes.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel {

// What moves an entity: its movement component, or the vehicle it rides.
class IEntityMovement {
 public:
  virtual ~IEntityMovement() = default;
  // The distance at which a point-click target counts as reached.
  virtual float StoppingDistance() const = 0;
  // Forgets the point-click target.
  virtual void StopMove() = 0;
  virtual void KeyMovement(const Engine::Vector3& moveDirection, MovementState movementState) = 0;
  // The mover's current position, then the destination.
  virtual void PointClickMovement(const Engine::Vector3& position, const Engine::Vector3& target) = 0;
  virtual void SetLookRotation(const Engine::Quaternion& rotation) = 0;
  virtual Engine::Quaternion GetLookRotation() const = 0;
  virtual void Teleport(const Engine::Vector3& position) = 0;
  // True with a ground point in `result` when ground is found.
  virtual bool FindGroundedPosition(const Engine::Vector3& fromPosition, float findDistance,
                                    Engine::Vector3& result) = 0;
};

}  // namespace Varkendel
