/*
 * Registers the physics bodies, colliders and movement components under the names content uses for
 * them. The whole set is guarded by a once flag, and each name is checked as well.
 */
#include "control/movement/movers/MovementComponentKinds.h"

#include <mutex>
#include <string>

#include "control/movement/movers/MovementColliderAdjustment.h"
#include "control/movement/movers/MovementColliderAdjustmentCustom.h"
#include "control/movement/movers/MovementTransformAdjustment.h"
#include "control/movement/movers/ObstacleDetector.h"
#include "control/movement/movers/ObstacleSensor.h"
#include "control/movement/movers/RigidBodyEntityMovement.h"
#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"

namespace Varkendel {

namespace {
// The once flag only covers calls to the function below. This check covers names registered
// elsewhere, where the earlier registration is kept and this one skipped.
template <class T>
void RegisterOnce(const std::string& name) {
  if (!Engine::ComponentTypes::Find(name)) Engine::Content::RegisterComponent<T>(name);
}
}  // namespace

// Call this before loading content that names these components. The strings are the lookup keys,
// so renaming a class must not change its string while content still uses it.
void RegisterMovementComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterOnce<Engine::Rigidbody>("Rigidbody");
    RegisterOnce<Engine::BoxCollider>("BoxCollider");
    RegisterOnce<Engine::CapsuleCollider>("CapsuleCollider");
    RegisterOnce<Engine::CharacterController>("CharacterController");
    RegisterOnce<RigidBodyEntityMovement>("RigidBodyEntityMovement");
    RegisterOnce<MovementColliderAdjustment>("MovementColliderAdjustment");
    RegisterOnce<MovementColliderAdjustmentCustom>("MovementColliderAdjustmentCustom");
    RegisterOnce<MovementTransformAdjustment>("MovementTransformAdjustment");
    RegisterOnce<ObstacleDetector>("ObstacleDetector");
    RegisterOnce<ObstacleSensor>("ObstacleSensor");
  });
}

}  // namespace Varkendel
