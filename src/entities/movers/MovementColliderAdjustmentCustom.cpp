/*
 * Adds vehicle handling in front of the inherited shape switching. OnCollisionEnter turns off
 * collision between the capsule and each vehicle collider it meets as a passenger, and remembers
 * that collider in a list. The late update undoes those pairs once the passenger record holds
 * object id 0, and destruction of the entity undoes them too.
 */
#include "entities/movers/MovementColliderAdjustmentCustom.h"

#include <algorithm>

#include "base/physics/LayerManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"

namespace Varkendel {

void MovementColliderAdjustmentCustom::EntityLateUpdate() {
  if (const BaseGameEntity* entity = CacheEntity()) {
    // Set anew every frame from the mounting status, so a change made elsewhere to the capsule's
    // enabled state lasts only until the next late update.
    if (Engine::CapsuleCollider* capsule = Capsule()) capsule->SetEnabled(entity->PlayerMountingStatus() == 0);
    if (entity->GetPassengingVehicle().objectId == 0) RestoreIgnoredCollisions();
  }
  MovementColliderAdjustment::EntityLateUpdate();
}

void MovementColliderAdjustmentCustom::EntityOnDestroy() { RestoreIgnoredCollisions(); }

void MovementColliderAdjustmentCustom::OnCollisionEnter(const Engine::Collision& collision) {
  const BaseGameEntity* entity = CacheEntity();
  Engine::CapsuleCollider* capsule = Capsule();
  if (!entity || !capsule || !collision.collider || !entity->PassengingVehicleEntity()) return;
  if (collision.collider->GetGameObject().Layer() != LayerManager::VehicleLayer) return;
  // Compares by pointer so that a collider reported again is listed once.
  const bool known = std::any_of(ignored_.begin(), ignored_.end(),
                                 [&](const Engine::Ref<Engine::Collider>& c) { return c.Get() == collision.collider; });
  if (known) return;
  Engine::Physics::IgnoreCollision(*collision.collider, *capsule, true);
  ignored_.emplace_back(collision.collider);
}

void MovementColliderAdjustmentCustom::RestoreIgnoredCollisions() {
  if (ignored_.empty()) return;
  Engine::CapsuleCollider* capsule = Capsule();
  // An entry whose collider no longer resolves is skipped, and the list is emptied either way.
  for (const Engine::Ref<Engine::Collider>& c : ignored_)
    if (Engine::Collider* other = c.Get(); other && capsule) Engine::Physics::IgnoreCollision(*other, *capsule, false);
  ignored_.clear();
}

}  // namespace Varkendel
