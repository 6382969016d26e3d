/*
 * Runs a prop through a cycle: Start records the rest pose and makes it a trigger, the player's
 * car entering it sets it loose with a push, and a timer puts it back. The _isDestroyed flag keeps
 * further contacts from pushing it again meanwhile.
 */
#include "systems/openworld/DestructibleObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "systems/openworld/IOpenWorldServices.h"

namespace GameAssets::Scripts::Managers {

void DestructibleObjects::Start() {
  // Unset references: the body and the colliders on the prop's own object.
  if (!destructibleRigidbody) destructibleRigidbody = GetGameObject().GetComponent<Engine::Rigidbody>();
  if (colliders.empty())
    for (Engine::Collider* collider : GetGameObject().GetComponents<Engine::Collider>())
      colliders.emplace_back(collider);
  // Restoring returns to this pose, so the prop must be in place before Start runs.
  _position = GetTransform().Position();
  _rotation = GetTransform().Rotation();
  if (Engine::Rigidbody* body = destructibleRigidbody.Get()) {
    body->SetMass(kMass);
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
  }
  GetGameObject().SetLayer(kIntactLayer);
  SetCollidersTrigger(true);
}

void DestructibleObjects::OnTriggerEnter(Engine::Collider& other) {
  if (_isDestroyed) return;
  Engine::Rigidbody* car = other.AttachedRigidbody();
  // Both are required: a body to read position and speed from, and the tag on the collider's own
  // object.
  if (!car || !other.GetGameObject().CompareTag(kPlayerVehicleTag)) return;
  const Engine::Vector3 carPosition = car->Position();
  // Height is left out, so the push is level. The vector is not normalised, so its length counts
  // too.
  const Engine::Vector3 direction{_position.x - carPosition.x, 0.0f, _position.z - carPosition.z};
  DestroyObject(direction, car->Velocity().magnitude());
}

void DestructibleObjects::DestroyObject(const Engine::Vector3& impulseDirection, float speed) {
  _isDestroyed = true;
  // A repeated call restarts the full delay.
  if (_restoreTimer) StopCoroutine(_restoreTimer);
  _restoreTimer = StartCoroutine(RestoreAfterDelay());
  GetGameObject().SetLayer(kKnockedOverLayer);
  SetCollidersTrigger(false);
  if (Engine::Rigidbody* body = destructibleRigidbody.Get()) {
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    // A direction of (2, 0, 0) at speed 10 gives 2 * 10 * 100 = 2000 along x, which adds 20 m/s to
    // a mass of 100.
    body->AddForce(impulseDirection * (speed * kImpulsePerSpeed), Engine::ForceMode::Impulse);
  }
  if (IOpenWorldServices* services = IOpenWorldServices::Instance()) services->PlayCollisionEffect(_position);
}

Engine::Routine DestructibleObjects::RestoreAfterDelay() {
  co_await Engine::WaitForSeconds(kRestoreSeconds);
  // Cleared first, as this routine is ending and must not be stopped later through an old handle.
  _restoreTimer = {};
  RestoreObject();
}

void DestructibleObjects::RestoreObject() {
  _isDestroyed = false;
  GetTransform().SetPosition(_position);
  GetTransform().SetRotation(_rotation);
  if (Engine::Rigidbody* body = destructibleRigidbody.Get()) {
    // Clears leftover motion from the knock.
    body->SetVelocity(Engine::Vector3{});
    body->SetAngularVelocity(Engine::Vector3{});
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
  }
  GetGameObject().SetLayer(0);
  SetCollidersTrigger(true);
}

void DestructibleObjects::OnDestroy() {
  if (_restoreTimer) StopCoroutine(_restoreTimer);
  _restoreTimer = {};
}

void DestructibleObjects::SetCollidersTrigger(bool trigger) {
  for (const Engine::Ref<Engine::Collider>& collider : colliders)
    if (collider) collider->SetIsTrigger(trigger);
}

}  // namespace GameAssets::Scripts::Managers
