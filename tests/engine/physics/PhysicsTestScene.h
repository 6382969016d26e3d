/*
 * Builds one-collider objects for physics tests and records the callbacks they receive. The makers
 * set layer and position before adding the collider, then size it and hand back the object for
 * further changes.
 */
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PrimitiveColliders.h"

namespace Engine::Test {

// The size is the full edge length on each axis, not half extents: {2, 2, 2} at x = 100 has its
// near face at 99.
inline GameObject* MakeBox(World& world, const std::string& name, const Vector3& centre, const Vector3& size,
                           int32_t layer = 0, bool trigger = false) {
  GameObject* go = GameObject::Create(world, name);
  go->SetLayer(layer);
  go->GetTransform().SetPosition(centre);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

inline GameObject* MakeSphere(World& world, const std::string& name, const Vector3& centre, float radius,
                              int32_t layer = 0) {
  GameObject* go = GameObject::Create(world, name);
  go->SetLayer(layer);
  go->GetTransform().SetPosition(centre);
  go->AddComponent<SphereCollider>()->SetRadius(radius);
  return go;
}

// Records the physics callbacks an object hears.
class ContactRecorder : public Behaviour {
 public:
  // The counts only grow; a test that wants those of a single step must zero them or compare with
  // earlier values.
  int32_t triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  int32_t collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  Collision lastCollision;
  // Set on both enters and on trigger exit, but not on stays or collision exit.
  std::string lastOther;
  void OnTriggerEnter(Collider& other) override {
    ++triggerEnter;
    lastOther = other.GetGameObject().Name();
  }
  void OnTriggerStay(Collider&) override { ++triggerStay; }
  void OnTriggerExit(Collider& other) override {
    ++triggerExit;
    lastOther = other.GetGameObject().Name();
  }
  void OnCollisionEnter(const Collision& c) override {
    ++collisionEnter;
    lastCollision = c;
    lastOther = c.gameObject->Name();
  }
  void OnCollisionStay(const Collision&) override { ++collisionStay; }
  void OnCollisionExit(const Collision&) override { ++collisionExit; }
};

}  // namespace Engine::Test
