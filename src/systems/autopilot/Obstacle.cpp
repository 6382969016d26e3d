/*
 * Keeps a car's box pinned to its parent and on the obstacle layer, and works out the car's
 * forward speed when asked.
 */
#include "systems/autopilot/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "systems/autopilot/AiCarController.h"

namespace GameAssets::Scripts::AutoPilot {

void Obstacle::Awake() {
  if (!colliderReference) colliderReference = GetGameObject().GetComponent<Engine::Collider>();
  if (Engine::Collider* box = colliderReference.Get()) box->SetIsTrigger(true);
}

void Obstacle::Start() {
  GetGameObject().SetLayer(kObstacleLayer);
  // Found from the top of the tree, so the box may hang at any depth below the car.
  aiCarController = GetTransform().Root().GetGameObject().GetComponent<AiCarController>();
  cachedTransform = &GetTransform();
}

void Obstacle::Update() {
  GetTransform().SetLocalPosition(Engine::Vector3::zero);
  GetTransform().SetLocalRotation(Engine::Quaternion::identity);
}

// The world velocity is turned into the frame's axes and only z is kept: reversing at 5 gives -5,
// a pure sideways slide gives 0.
float Obstacle::GetSpeed() {
  const Engine::Rigidbody* body = obstacelRigidbody.Get();
  if (isStatic || !body) return 0;
  _rigidbodyVelocity = Frame().InverseTransformDirection(body->Velocity());
  _speed = _rigidbodyVelocity.z;
  return _speed;
}

}  // namespace GameAssets::Scripts::AutoPilot
