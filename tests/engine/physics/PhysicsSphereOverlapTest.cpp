/*
 * Holds the sphere overlap query to two other answers for the same probe: Bullet's contact test,
 * which must give the same colliders in the same order, and a scan of the objects, which is
 * compared by name. The fixture turns a centre, radius and layer mask into each of the three
 * answers. The tests feed it a dense grid of probes, then hand-placed touches and near misses, and
 * last a short buffer and a collider that moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/OverlapTestScene.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

using Test::kOtherLayer;

// The scene's sphere probes, through the query and through Bullet's own tests.
class PhysicsSphereOverlap : public Test::OverlapScene {
 protected:
  // The returned count trims the buffer to what the query wrote. A probe touching more than 32
  // colliders would be cut short here, so new probes must stay within that.
  std::vector<Collider*> Indexed(const Vector3& center, float radius, int32_t mask = LayerMasks::AllLayers) {
    std::array<Collider*, 32> found{};
    const size_t n = physics->OverlapSphereNonAlloc(center, radius, found, mask);
    return {found.begin(), found.begin() + static_cast<std::ptrdiff_t>(n)};
  }
  std::vector<Collider*> ByContactTest(const Vector3& center, float radius, int32_t mask = LayerMasks::AllLayers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The base class has to be named: this method hides the inherited one, so an unqualified call
    // would not find it.
    return OverlapScene::ByContactTest(sphere, Pose(center), mask);
  }
  std::vector<Collider*> ByScan(const Vector3& center, float radius, int32_t mask = LayerMasks::AllLayers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return OverlapScene::ByScan(sphere, Pose(center), mask);
  }
  static btTransform Pose(const Vector3& center) {
    return btTransform(btQuaternion::getIdentity(), detail::ToBt(center));
  }
};

TEST_F(PhysicsSphereOverlap, FindsWhatTheContactTestFindsInItsOrderOverAGridOfProbes) {
  int touching = 0;
  // 26 places along x, 26 along z, 3 heights and 4 radii make 8,112 probes.
  for (float x = -4.5f; x <= 4.5f; x += 0.35f)
    for (float z = -4.5f; z <= 4.5f; z += 0.35f)
      for (float y : {-0.9f, 0.0f, 0.7f})
        for (float radius : {0.05f, 0.3f, 1.1f, 2.5f}) {
          const Vector3 center{x, y, z};
          const std::vector<Collider*> indexed = Indexed(center, radius);
          // Pointers are compared in sequence, so the right colliders in another order still fail.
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
    // Names written by hand also catch a mistake that the query shares with both references.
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
  // The probe reaches down to 10.4, below the moved ball's top at 10.5; the next check shows that
  // nothing is still found at the old place.
  EXPECT_EQ(Names(Indexed({0, 10.6f, 0}, 0.2f)), std::vector<std::string>{"Ball"});
  EXPECT_TRUE(Indexed({0, 0, 0}, 0.3f).empty());
}

}  // namespace
}  // namespace Engine
