/*
 * Applies one of four capsule shapes when the entity's posture or under-water state differs from
 * the one stored last frame. EntityAwake finds the target components, and EntityLateUpdate detects
 * the change and passes the chosen settings through the named Apply to the public one. The stored
 * state starts as dry with posture None, so an entity that begins that way keeps its authored
 * shape until the first change.
 */
#include "entities/movers/MovementColliderAdjustment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PrimitiveColliders.h"

namespace Varkendel {

void MovementColliderAdjustment::EntityAwake() {
  controller_ = GetGameObject().GetComponent<Engine::CharacterController>();
  capsule_ = GetGameObject().GetComponent<Engine::CapsuleCollider>();
}

void MovementColliderAdjustment::Apply(const ColliderAdjustmentSettings& settings) {
  if (controller_) {
    // The direction setting has no part here; it reaches only a capsule collider.
    controller_->SetRadiusHeightCenter(settings.radius, settings.height, settings.center, true, true);
  } else if (capsule_) {
    capsule_->SetCenter(settings.center);
    capsule_->SetRadius(settings.radius);
    capsule_->SetHeight(settings.height);
    capsule_->SetDirection(settings.direction);
  }
}

void MovementColliderAdjustment::Apply(const ColliderAdjustmentSettings& settings, const char* name) {
  if (LogsShapes()) Engine::Log::Info(name);
  Apply(settings);
}

void MovementColliderAdjustment::EntityLateUpdate() {
  const BaseGameEntity* entity = CacheEntity();
  if (!entity || (!controller_ && !capsule_)) return;
  const bool underWater = Has(entity->GetMovementState(), MovementState::IsUnderWater);
  const ExtraMovementState extra = entity->GetExtraMovementState();
  // Entering water is tested first, so crouching and diving in the same frame gives the swim shape
  // alone.
  if (underWater && !previousIsUnderWater) {
    Apply(swimSettings, "swimSettings");
  } else if (extra != previousExtraMovementState) {
    if (extra == ExtraMovementState::IsCrawling) Apply(crawlSettings, "crawlSettings");
    else if (extra == ExtraMovementState::IsCrouching) Apply(crouchSettings, "crouchSettings");
    else Apply(standSettings, "standSettings");
  } else if (!underWater && previousIsUnderWater) {
    Apply(standSettings, "standSettings");
  }
  // Stored even when no shape was applied, so the next frame compares against this one.
  previousIsUnderWater = underWater;
  previousExtraMovementState = extra;
}

}  // namespace Varkendel
