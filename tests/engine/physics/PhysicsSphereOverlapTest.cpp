#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

using Test::MakeBox;
using Test::MakeSphere;

constexpr int32_t kOtherLayer = 12;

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
class PhysicsSphereOverlap : public ::testing::Test {
 protected:
  PhysicsSphereOverlap() {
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

  std::vector<Collider*> Indexed(const Vector3& center, float radius, int32_t mask = LayerMasks::AllLayers) {
    std::array<Collider*, 32> found{};
    const size_t n = physics->OverlapSphereNonAlloc(center, radius, found, mask);
    return {found.begin(), found.begin() + static_cast<std::ptrdiff_t>(n)};
  }
  std::vector<Collider*> ByContactTest(const Vector3& center, float radius, int32_t mask = LayerMasks::AllLayers) {
    return Reference(center, radius, mask, [&](btCollisionObject& probe, ContactReference& reference) {
      physics->DynamicsWorld().contactTest(&probe, reference);
    });
  }
  // Every object of the physics world, one pair test each: no broadphase at all.
  std::vector<Collider*> ByScan(const Vector3& center, float radius, int32_t mask = LayerMasks::AllLayers) {
    return Reference(center, radius, mask, [&](btCollisionObject& probe, ContactReference& reference) {
      btCollisionObjectArray& objects = physics->DynamicsWorld().getCollisionObjectArray();
      for (int i = 0; i < objects.size(); ++i) physics->DynamicsWorld().contactPairTest(&probe, objects[i], reference);
    });
  }
  // What `test` finds with a sphere probe at `center`, on the mask's layers.
  template <class Test>
  static std::vector<Collider*> Reference(const Vector3& center, float radius, int32_t mask, Test&& test) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::ToBt(center)));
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

TEST_F(PhysicsSphereOverlap, FindsWhatTheContactTestFindsInItsOrderOverAGridOfProbes) {
  int touching = 0;
  for (float x = -4.5f; x <= 4.5f; x += 0.35f)
    for (float z = -4.5f; z <= 4.5f; z += 0.35f)
      for (float y : {-0.9f, 0.0f, 0.7f})
        for (float radius : {0.05f, 0.3f, 1.1f, 2.5f}) {
          const Vector3 center{x, y, z};
          const std::vector<Collider*> indexed = Indexed(center, radius);
          ASSERT_EQ(indexed, ByContactTest(center, radius))
              << "at " << x << ", " << y << ", " << z << " radius " << radius;
          ASSERT_EQ(Names(indexed), Names(ByScan(center, radius)));
          touching += indexed.empty() ? 0 : 1;
        }
  EXPECT_GT(touching, 1000);  // the grid is not mostly empty space
}

struct GrazeCase {
  const char* what;
  Vector3 center;
  float radius;
  int32_t mask;
  std::vector<std::string> names;
};

TEST_F(PhysicsSphereOverlap, GrazingProbesLayersAndBodiesAgreeWithAScanOfEveryObject) {
  const int32_t all = LayerMasks::AllLayers;
  const std::vector<GrazeCase> cases = {
      {"just short of the ball", {0, 0, -0.8f}, 0.3f - 1e-3f, all, {}},
      {"just over the ball", {0.8f, 0, 0}, 0.3f + 1e-3f, all, {"Ball"}},
      {"on a crate's face", {3.8f, 0, 0}, 0.3f + 1e-3f, all, {"Crate"}},
      {"off a crate's corner", {3.8f, 0.8f, 0.8f}, 0.5f, all, {}},
      {"onto a crate's corner", {3.8f, 0.8f, 0.8f}, 0.53f, all, {"Crate"}},
      {"inside a crate", {3, 0, 0}, 0.05f, all, {"Crate"}},
      {"past an upright capsule's cap", {-3, 1.35f, 3}, 0.1f, all, {}},
      {"on an upright capsule's cap", {-3, 1.25f, 3}, 0.1f, all, {"Capsule1"}},
      {"beside the long side of a capsule along x", {-2.5f, 0.2f, 0.5f}, 0.11f, all, {"Capsule0"}},
      {"one child of a body", {2.1f, 0, -3}, 0.2f, all, {"CartPart"}},
      {"both children of a body", {3, 0, -3}, 0.5f, all, {"CartPart", "CartPart"}},
      {"a collider on another layer", {0, 0, -3}, 0.2f, all, {"Elsewhere"}},
      {"the same, masked out", {0, 0, -3}, 0.2f, ~LayerMasks::Of(kOtherLayer), {}},
      {"the character's capsule", {-3, 1, -3}, 0.1f, all, {"Walker"}},
  };
  for (const GrazeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Collider*> indexed = Indexed(c.center, c.radius, c.mask);
    EXPECT_EQ(Names(indexed), c.names);
    EXPECT_EQ(Names(indexed), Names(ByScan(c.center, c.radius, c.mask)));
    EXPECT_EQ(indexed, ByContactTest(c.center, c.radius, c.mask));
  }
}

TEST_F(PhysicsSphereOverlap, AFullBufferKeepsTheFirstFoundAndMovedCollidersAreSeenWhereTheyAre) {
  std::array<Collider*, 2> two{};
  const std::vector<Collider*> all = Indexed({0, 0, 0}, 4.0f);
  ASSERT_GT(all.size(), 2u);
  ASSERT_EQ(physics->OverlapSphereNonAlloc({0, 0, 0}, 4.0f, two), 2u);
  EXPECT_EQ(std::vector<Collider*>(two.begin(), two.end()), std::vector<Collider*>(all.begin(), all.begin() + 2));

  GameObject* ball = world.Find("Ball");
  ASSERT_NE(ball, nullptr);
  ball->GetTransform().SetPosition({0, 10, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(Names(Indexed({0, 10.6f, 0}, 0.2f)), std::vector<std::string>{"Ball"});
  EXPECT_TRUE(Indexed({0, 0, 0}, 0.3f).empty());
}

}  // namespace
}  // namespace Engine
