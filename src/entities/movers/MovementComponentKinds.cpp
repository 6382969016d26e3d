/*
 * Makes the movers, their helpers and the physics components they work with known to the content
 * system under string names. One function does it all through a small template that leaves names
 * already known alone. The work runs once per process, behind a once flag.
 */
#include "entities/movers/MovementComponentKinds.h"

#include <mutex>
#include <string>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "entities/movers/MovementColliderAdjustment.h"
#include "entities/movers/MovementColliderAdjustmentCustom.h"
#include "entities/movers/MovementTransformAdjustment.h"
#include "entities/movers/NavMeshBakeArea.h"
#include "entities/movers/NavMeshEntityMovement.h"
#include "entities/movers/ObstacleDetector.h"
#include "entities/movers/ObstacleSensor.h"
#include "entities/movers/RigidBodyEntityMovement.h"
#include "entities/movers/RigidBodyEntityMovement2D.h"

namespace Varkendel {

namespace {
// Looks up the name only; the type registered under it is not compared with T. A name that is
// already taken therefore keeps its earlier registration.
template <class T>
void RegisterOnce(const std::string& name) {
  if (!Engine::ComponentTypes::Find(name)) Engine::Content::RegisterComponent<T>(name);
}
}  // namespace

void RegisterMovementComponentKinds() {
  static std::once_flag once;
  // Callers arriving at the same time wait until the first has finished. Should the body throw,
  // the flag stays unset and the next call runs it again, where the names already registered are
  // skipped.
  std::call_once(once, [] {
    RegisterOnce<Engine::Rigidbody>("Rigidbody");
    RegisterOnce<Engine::BoxCollider>("BoxCollider");
    RegisterOnce<Engine::CapsuleCollider>("CapsuleCollider");
    RegisterOnce<Engine::CharacterController>("CharacterController");
    RegisterOnce<Engine::Rigidbody2D>("Rigidbody2D");
    RegisterOnce<Engine::CircleCollider2D>("CircleCollider2D");
    RegisterOnce<Engine::NavMeshAgent>("NavMeshAgent");
    RegisterOnce<RigidBodyEntityMovement>("RigidBodyEntityMovement");
    RegisterOnce<RigidBodyEntityMovement2D>("RigidBodyEntityMovement2D");
    RegisterOnce<NavMeshEntityMovement>("NavMeshEntityMovement");
    RegisterOnce<NavMeshBakeArea>("NavMeshBakeArea");
    RegisterOnce<MovementColliderAdjustment>("MovementColliderAdjustment");
    // Derived from the kind above but registered under its own name, so a template names exactly
    // the one it wants.
    RegisterOnce<MovementColliderAdjustmentCustom>("MovementColliderAdjustmentCustom");
    RegisterOnce<MovementTransformAdjustment>("MovementTransformAdjustment");
    RegisterOnce<ObstacleDetector>("ObstacleDetector");
    RegisterOnce<ObstacleSensor>("ObstacleSensor");
  });
}

}  // namespace Varkendel
