/*
 * Moves the target transform in two halves: the late update picks the goal from the entity's
 * state, and the update steps toward it. A posture change is therefore first followed in the next
 * frame's update.
 */
#include "entities/movers/MovementTransformAdjustment.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Varkendel {

void MovementTransformAdjustment::EntityLateUpdate() {
  const BaseGameEntity* entity = CacheEntity();
  if (!targetTransform || !entity) return;
  // Water outranks posture: a crouching entity under water takes the swim position.
  if (Has(entity->GetMovementState(), MovementState::IsUnderWater)) {
    targetPosition = swimSettings.localPosition;
    return;
  }
  switch (entity->GetExtraMovementState()) {
    case ExtraMovementState::IsCrawling: targetPosition = crawlSettings.localPosition; break;
    case ExtraMovementState::IsCrouching: targetPosition = crouchSettings.localPosition; break;
    default: targetPosition = standSettings.localPosition; break;
  }
}

void MovementTransformAdjustment::EntityUpdate() {
  if (!targetTransform) return;
  // Scaled by frame time: speed 5 over a 0.02 second frame allows a step of 0.1 units.
  const float maxStep = translateSpeed * GetWorld().GetTime().deltaTime;
  targetTransform->SetLocalPosition(
      Engine::Vector3::MoveTowards(targetTransform->LocalPosition(), targetPosition, maxStep));
}

}  // namespace Varkendel
