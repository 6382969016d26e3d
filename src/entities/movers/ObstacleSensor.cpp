/*
 * Keeps one flag telling whether a foreign collider is inside the trigger volume, and supplies a
 * point to steer to. Awake prepares the marker and, if needed, the trigger box whose callbacks
 * then drive the flag.
 */
#include "entities/movers/ObstacleSensor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PrimitiveColliders.h"

namespace Varkendel {

void ObstacleSensor::Awake() {
  if (!avoidanceDirection) avoidanceDirection = GetTransform().Find(kMarkerName);
  if (avoidanceDirection) avoidanceDirection->GetGameObject().SetActive(true);
  // An existing collider is kept as it is, and triggerSize then goes unused.
  if (GetGameObject().GetComponent<Engine::Collider>()) return;
  auto* box = GetGameObject().AddComponent<Engine::BoxCollider>();
  box->SetSize(triggerSize);
  box->SetIsTrigger(true);
}

Engine::Vector3 ObstacleSensor::AvoidanceTarget() const {
  return avoidanceDirection ? avoidanceDirection->Position() : GetTransform().Position();
}

bool ObstacleSensor::IsOwnCollider(const Engine::Collider& other) const {
  // Ownership goes by the topmost transform, so everything under the same root is ignored.
  const Engine::Transform& root = const_cast<ObstacleSensor*>(this)->GetTransform().Root();
  const Engine::Transform& t = other.GetTransform();
  return &t == &root || t.IsChildOf(root);
}

void ObstacleSensor::OnTriggerStay(Engine::Collider& other) {
  // Set on every stay callback, so when one of two obstacles leaves and clears the flag, the other
  // sets it again.
  if (!IsOwnCollider(other)) detected = true;
}

void ObstacleSensor::OnTriggerExit(Engine::Collider& other) {
  if (!IsOwnCollider(other)) detected = false;
}

}  // namespace Varkendel
