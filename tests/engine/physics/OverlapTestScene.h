#pragma once

// A scene of every collider shape for the overlap queries, and what Bullet's own contact test
// finds in it, to hold the indexed queries to.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::Test {

inline constexpr int32_t kOtherLayer = 12;

// What Bullet's contact test with full contact generation says: every collider it touches, each
// once, in the order it reports them.
struct ContactReference : btCollisionWorld::ContactResultCallback {
  explicit ContactReference(const btCollisionObject* probe) : probe(probe) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    const bool zeroIsProbe = w0->getCollisionObject() == probe;
    const btCollisionObject* o = zeroIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
    const bool single = o->getUserIndex() == static_cast<int>(detail::ObjectKind::Collider);
    Collider* c = detail::ColliderOf(o, single ? -1 : (zeroIsProbe ? index1 : index0));
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const btCollisionObject* probe;
  std::vector<Collider*> found;
};

// Spheres, boxes (one turned, one scaled), capsules along each axis, a character's capsule, a
// body with two child boxes, and one collider on another layer, spread over a few metres.
class OverlapScene : public ::testing::Test {
 protected:
  OverlapScene() {
    MakeSphere(world, "Ball", {0, 0, 0}, 0.5f);
    MakeSphere(world, "Pebble", {1.2f, 0.3f, 0}, 0.1f);
    MakeBox(world, "Crate", {3, 0, 0}, {1, 1, 1});
    GameObject* turned = MakeBox(world, "Turned", {3, 0, 3}, {2, 0.5f, 1});
    turned->GetTransform().SetRotation(Quaternion::Euler(0, 35, 20));
    GameObject* scaled = MakeBox(world, "Scaled", {0, 0, 3}, {1, 1, 1});
    scaled->GetTransform().SetLocalScale({2, 0.5f, 1});
    const CapsuleDirection directions[] = {CapsuleDirection::X, CapsuleDirection::Y, CapsuleDirection::Z};
    for (int i = 0; i < 3; ++i) {
      GameObject* go = GameObject::Create(world, "Capsule" + std::to_string(i));
      go->GetTransform().SetPosition({-3, 0, 3.0f * static_cast<float>(i)});
      auto* capsule = go->AddComponent<CapsuleCollider>();
      capsule->SetRadius(0.4f);
      capsule->SetHeight(2.0f);
      capsule->SetDirection(directions[i]);
      capsule->SetCenter({0, 0.2f, 0});
    }
    GameObject* walker = GameObject::Create(world, "Walker");
    walker->GetTransform().SetPosition({-3, 0, -3});
    walker->AddComponent<CharacterController>();
    GameObject* cart = GameObject::Create(world, "Cart");
    cart->GetTransform().SetPosition({3, 0, -3});
    cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
    for (float dx : {-0.6f, 0.6f}) {
      GameObject* part = MakeBox(world, "CartPart", {3 + dx, 0, -3}, {0.5f, 0.5f, 0.5f});
      part->GetTransform().SetParent(&cart->GetTransform());
    }
    MakeBox(world, "Elsewhere", {0, 0, -3}, {1, 1, 1}, kOtherLayer);
    world.Step(0.02f);
    physics = &world.Service<PhysicsWorld>();
  }

  // What Bullet's contact test finds with `shape` at `pose`, on the mask's layers.
  std::vector<Collider*> ByContactTest(btCollisionShape& shape, const btTransform& pose, int32_t mask) {
    return Reference(shape, pose, mask, [&](btCollisionObject& probe, ContactReference& reference) {
      physics->DynamicsWorld().contactTest(&probe, reference);
    });
  }
  // Every object of the physics world, one pair test each: no broadphase at all.
  std::vector<Collider*> ByScan(btCollisionShape& shape, const btTransform& pose, int32_t mask) {
    return Reference(shape, pose, mask, [&](btCollisionObject& probe, ContactReference& reference) {
      btCollisionObjectArray& objects = physics->DynamicsWorld().getCollisionObjectArray();
      for (int i = 0; i < objects.size(); ++i) physics->DynamicsWorld().contactPairTest(&probe, objects[i], reference);
    });
  }
  template <class Test>
  static std::vector<Collider*> Reference(btCollisionShape& shape, const btTransform& pose, int32_t mask, Test&& test) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    ContactReference reference(&probe);
    test(probe, reference);
    std::vector<Collider*> out;
    for (Collider* c : reference.found)
      if (LayerMasks::Contains(mask, c->GetGameObject().Layer())) out.push_back(c);
    return out;
  }
  static std::vector<std::string> Names(std::vector<Collider*> found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->GetGameObject().Name());
    std::sort(out.begin(), out.end());
    return out;
  }

  World world;
  World::Scope scope{world};
  PhysicsWorld* physics = nullptr;
};

}  // namespace Engine::Test
