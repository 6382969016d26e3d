/*
 * Holds the box and capsule overlap queries to Bullet's contact test, in order, and to a scan of
 * the objects, by name. Both references run on a shape and pose built by the probe structs, which
 * have to match what the queries build, margin included, or probes near a surface would disagree.
 * Two tests sweep grids of placements, stopping at the first failure. The others check hand-worked
 * touches and near misses, short and empty buffers, and a moved collider.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/OverlapTestScene.h"

namespace Engine {
namespace {

using Test::kOtherLayer;

// Box and capsule probes of the overlap scene, through the indexed queries and through Bullet's
// contact test with the same shapes the queries describe.
class PhysicsVolumeOverlap : public Test::OverlapScene {
 protected:
  // Takes half extents, unlike the full size used when making a box object. The result holds at
  // most the buffer's 32 colliders.
  std::vector<Collider*> Box(const Vector3& center, const Vector3& half, const Quaternion& turn,
                             int32_t mask = LayerMasks::AllLayers) {
    std::array<Collider*, 32> found{};
    const size_t n = physics->OverlapBoxNonAlloc(center, half, found, turn, mask);
    return {found.begin(), found.begin() + static_cast<std::ptrdiff_t>(n)};
  }
  std::vector<Collider*> Capsule(const Vector3& a, const Vector3& b, float radius,
                                 int32_t mask = LayerMasks::AllLayers) {
    std::array<Collider*, 32> found{};
    const size_t n = physics->OverlapCapsuleNonAlloc(a, b, radius, found, mask);
    return {found.begin(), found.begin() + static_cast<std::ptrdiff_t>(n)};
  }

  // The probes as the queries build them.
  struct BoxProbe {
    // Declared before the pose, as the constructor initialises them in this order.
    btBoxShape shape;
    btTransform pose;
    // The turn is normalised first, since a Bullet pose expects a unit quaternion.
    BoxProbe(const Vector3& center, const Vector3& half, const Quaternion& turn)
        : shape(detail::ToBt(half)), pose(detail::ToBt(center, turn.normalized())) {
      // Bullet keeps a box's outer size when its margin changes, but the margin rounds the corners
      // in collision tests. It is capped at half the smallest half extent so that thin boxes keep
      // a core: a half extent of 0.06 gives 0.03, while 0.5 gives 0.04.
      shape.setMargin(std::min({0.04f, half.x * 0.5f, half.y * 0.5f, half.z * 0.5f}));
    }
  };
  // Bullet's capsule stands along y and its height is the distance between the end centres,
  // without the caps. Ends 1.6 apart with radius 0.5 make a capsule 2.6 long overall. The pose
  // puts it midway between the ends and turns y onto the line from a to b.
  struct CapsuleProbe {
    btCapsuleShape shape;
    btTransform pose;
    // Equal ends leave no direction to turn towards, so the pose stays unturned and the capsule,
    // with zero height, is in effect a sphere.
    CapsuleProbe(const Vector3& a, const Vector3& b, float radius)
        : shape(radius, (b - a).magnitude()),
          pose(detail::ToBt((a + b) * 0.5f,
                            a == b ? Quaternion::identity : Quaternion::FromToRotation(Vector3::up, b - a))) {}
  };

  // The indexed result equals the contact test's, order and all, and a scan of every object's.
  void ExpectBoxAgrees(const Vector3& center, const Vector3& half, const Quaternion& turn, int32_t mask,
                       std::vector<Collider*>& indexed) {
    // The query's result goes back through the reference, so that callers can count touches or
    // check names without running it again.
    indexed = Box(center, half, turn, mask);
    BoxProbe probe(center, half, turn);
    EXPECT_EQ(indexed, ByContactTest(probe.shape, probe.pose, mask));
    EXPECT_EQ(Names(indexed), Names(ByScan(probe.shape, probe.pose, mask)));
  }
  void ExpectCapsuleAgrees(const Vector3& a, const Vector3& b, float radius, int32_t mask,
                           std::vector<Collider*>& indexed) {
    indexed = Capsule(a, b, radius, mask);
    CapsuleProbe probe(a, b, radius);
    EXPECT_EQ(indexed, ByContactTest(probe.shape, probe.pose, mask));
    EXPECT_EQ(Names(indexed), Names(ByScan(probe.shape, probe.pose, mask)));
  }
};

// 20 places along x, 20 along z, 2 heights, 3 turns and 3 sizes make 7,200 boxes.
TEST_F(PhysicsVolumeOverlap, BoxesFindWhatTheContactTestFindsInItsOrderOverAGridOfPlacements) {
  const Quaternion turns[] = {Quaternion::identity, Quaternion::Euler(0, 45, 0), Quaternion::Euler(30, 10, 60)};
  const Vector3 halves[] = {{0.1f, 0.1f, 0.1f}, {0.6f, 0.3f, 0.9f}, {2.0f, 0.2f, 0.5f}};
  int touching = 0;
  for (float x = -4.43f; x <= 4.5f; x += 0.45f)
    for (float z = -4.41f; z <= 4.5f; z += 0.45f)
      for (float y : {-0.77f, 0.33f})
        for (const Quaternion& turn : turns)
          for (const Vector3& half : halves) {
            SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y << ", " << z << " half " << half.x << " "
                                              << half.y << " " << half.z);
            std::vector<Collider*> indexed;
            ExpectBoxAgrees({x, y, z}, half, turn, LayerMasks::AllLayers, indexed);
            // The helper's EXPECTs do not end the test, so it leaves here at the first
            // disagreement instead of reporting thousands.
            if (HasFailure()) return;
            touching += indexed.empty() ? 0 : 1;
          }
  EXPECT_GT(touching, 1000);  // the grid is not mostly empty space
}

TEST_F(PhysicsVolumeOverlap, CapsulesAtSeveralOrientationsFindWhatTheContactTestFinds) {
  // The last axis has no length, so both ends fall on the centre and the equal-ends case is swept
  // as well.
  const Vector3 axes[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0.6f, 0.8f, 0}, {0.5f, -0.5f, 0.7f}, {0, 0, 0}};
  int touching = 0;
  for (float x = -4.43f; x <= 4.5f; x += 0.45f)
    for (float z = -4.41f; z <= 4.5f; z += 0.45f)
      for (float y : {-0.77f, 0.33f})
        for (const Vector3& axis : axes)
          for (const float radius : {0.1f, 0.5f}) {
            const Vector3 center{x, y, z};
            SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y << ", " << z << " axis " << axis.x << " "
                                              << axis.y << " " << axis.z << " radius " << radius);
            std::vector<Collider*> indexed;
            ExpectCapsuleAgrees(center - axis * 0.8f, center + axis * 0.8f, radius, LayerMasks::AllLayers, indexed);
            if (HasFailure()) return;
            touching += indexed.empty() ? 0 : 1;
          }
  // Empty results agree too, so without this floor the 9,600 probes could pass while touching
  // nothing.
  EXPECT_GT(touching, 500);
}

struct VolumeCase {
  const char* what;
  bool box;         // a box of `half` turned by `turn` at `a`, or a capsule from `a` to `b`
  Vector3 a, b;     // b: the capsule's other end
  Vector3 half;     // the box's half extents
  Quaternion turn;  // the box's
  float radius;     // the capsule's
  int32_t mask;
  std::vector<std::string> names;
};

// The crate's face is at x = 3.5. The first box ends at 4.199 - 0.698 = 3.501 and misses, the
// second at 4.2 - 0.701 = 3.499 and touches; a flush box counts as touching. The crate's edge is
// 0.28 from the capsule at (3.7, 0.7) and 0.35 from the one at (3.75, 0.75), on either side of
// their radius of 0.3.
TEST_F(PhysicsVolumeOverlap, TouchingEdgesLayersAndBodiesAgreeWithAScanOfEveryObject) {
  const int32_t all = LayerMasks::AllLayers;
  const Quaternion none = Quaternion::identity;
  // Turned 45 degrees about y, a box of half extent 0.3 points an edge along x. With its 0.04
  // margin the core is 0.26, so the rounded edge reaches 0.26 * 1.41421 + 0.04 = 0.408, not the
  // 0.424 of a sharp one. The two diamond cases sit 0.002 either side of that reach.
  const Quaternion diamond = Quaternion::Euler(0, 45, 0);
  // Fills the fields that a row's shape does not read: the second end for a box, the half extents
  // for a capsule.
  const Vector3 unused{};
  const std::vector<VolumeCase> cases = {
      {"a box just short of a crate's face",
       true,
       {4.2f - 1e-3f, 0, 0},
       unused,
       {0.7f - 2e-3f, 0.2f, 0.2f},
       none,
       0,
       all,
       {}},
      {"a box just into a crate's face",
       true,
       {4.2f, 0, 0},
       unused,
       {0.7f + 1e-3f, 0.2f, 0.2f},
       none,
       0,
       all,
       {"Crate"}},
      {"a diamond's corner short of a crate's face",
       true,
       {3.5f + 0.26f * 1.41421f + 0.04f + 2e-3f, 0, 0},
       unused,
       {0.3f, 0.3f, 0.3f},
       diamond,
       0,
       all,
       {}},
      {"a diamond's corner into a crate's face",
       true,
       {3.5f + 0.26f * 1.41421f + 0.04f - 2e-3f, 0, 0},
       unused,
       {0.3f, 0.3f, 0.3f},
       diamond,
       0,
       all,
       {"Crate"}},
      {"a box flush against a crate's face", true, {4, 0, 0}, unused, {0.5f, 0.2f, 0.2f}, none, 0, all, {"Crate"}},
      {"a box off the ball, past its corner",
       true,
       {0.45f, 0.45f, 0.45f},
       unused,
       {0.1f, 0.1f, 0.1f},
       none,
       0,
       all,
       {}},
      {"a box onto the ball", true, {0.55f, 0, 0}, unused, {0.1f, 0.1f, 0.1f}, none, 0, all, {"Ball"}},
      {"a thin box beside an upright capsule",
       true,
       {-3 + 0.43f, 0, 3},
       unused,
       {0.06f, 0.5f, 0.5f},
       none,
       0,
       all,
       {"Capsule1"}},
      {"a thin box short of an upright capsule", true, {-3 + 0.5f, 0, 3}, unused, {0.04f, 1, 1}, none, 0, all, {}},
      {"a box round one child of a body", true, {2.4f, 0, -3}, unused, {0.2f, 0.2f, 0.2f}, none, 0, all, {"CartPart"}},
      {"a box round both children of a body",
       true,
       {3, 0, -3},
       unused,
       {1, 0.2f, 0.2f},
       none,
       0,
       all,
       {"CartPart", "CartPart"}},
      {"a box on another layer's crate", true, {0, 0, -3}, unused, {0.2f, 0.2f, 0.2f}, none, 0, all, {"Elsewhere"}},
      {"the same, masked out", true, {0, 0, -3}, unused, {0.2f, 0.2f, 0.2f}, none, 0, ~LayerMasks::Of(kOtherLayer), {}},
      {"a capsule along a crate's face, just short",
       false,
       {3.6f, -0.4f, 0},
       {3.6f, 0.4f, 0},
       unused,
       none,
       0.1f - 2e-3f,
       all,
       {}},
      {"a capsule along a crate's face, just touching",
       false,
       {3.6f, -0.4f, 0},
       {3.6f, 0.4f, 0},
       unused,
       none,
       0.1f + 1e-3f,
       all,
       {"Crate"}},
      {"a capsule across a crate's edge", false, {3.7f, 0.7f, -1}, {3.7f, 0.7f, 1}, unused, none, 0.3f, all, {"Crate"}},
      {"a capsule past a crate's edge", false, {3.75f, 0.75f, -1}, {3.75f, 0.75f, 1}, unused, none, 0.3f, all, {}},
      {"a capsule beside the ball", false, {0.7f, -1, 0}, {0.7f, 1, 0}, unused, none, 0.2f + 1e-3f, all, {"Ball"}},
      {"a capsule crossing a capsule along z",
       false,
       {-3.5f, 0.2f, 6},
       {-2.5f, 0.2f, 6},
       unused,
       none,
       0.05f,
       all,
       {"Capsule2"}},
      {"a capsule parallel to a capsule along x, short of it",
       false,
       {-4, 1.1f, 0},
       {-2, 1.1f, 0},
       unused,
       none,
       0.5f - 2e-3f,
       all,
       {}},
      {"a capsule parallel to a capsule along x, on it",
       false,
       {-4, 1.1f, 0},
       {-2, 1.1f, 0},
       unused,
       none,
       0.5f + 1e-3f,
       all,
       {"Capsule0"}},
      {"a capsule through the character", false, {-3, -1, -3}, {-3, 3, -3}, unused, none, 0.05f, all, {"Walker"}},
      {"a capsule on another layer's crate, masked out",
       false,
       {0, -1, -3},
       {0, 1, -3},
       unused,
       none,
       0.1f,
       ~LayerMasks::Of(kOtherLayer),
       {}},
  };
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Collider*> indexed;
    // Only the fields of the chosen shape are passed on, so a box row's zero radius has no effect.
    if (c.box) ExpectBoxAgrees(c.a, c.half, c.turn, c.mask, indexed);
    else ExpectCapsuleAgrees(c.a, c.b, c.radius, c.mask, indexed);
    EXPECT_EQ(Names(indexed), c.names);
  }
}

TEST_F(PhysicsVolumeOverlap, AFullBufferKeepsTheFirstFoundAndMovedCollidersAreSeenWhereTheyAre) {
  const std::vector<Collider*> all = Box({0, 0, 0}, {4, 1, 4}, Quaternion::identity);
  ASSERT_GT(all.size(), 2u);
  std::array<Collider*, 2> two{};
  // Leaves out turn and mask, so the defaults must give the same first two colliders as the
  // unturned box above.
  ASSERT_EQ(physics->OverlapBoxNonAlloc({0, 0, 0}, {4, 1, 4}, two), 2u);
  EXPECT_EQ(std::vector<Collider*>(two.begin(), two.end()), std::vector<Collider*>(all.begin(), all.begin() + 2));
  // With no room in the buffer the count is zero, though this probe of radius 5 covers the ball
  // and more: the count is of colliders written, not touched.
  EXPECT_EQ(physics->OverlapCapsuleNonAlloc({0, 0, 0}, {0, 0, 0}, 5, {}), 0u);

  GameObject* crate = world.Find("Crate");
  ASSERT_NE(crate, nullptr);
  crate->GetTransform().SetPosition({0, 10, 0});
  physics->SyncTransforms();
  // The crate now spans 9.5 to 10.5 in height. The capsule reaches down to 10.4 and the box below
  // reaches up to 9.55, so both overlap it by a little, from opposite sides.
  EXPECT_EQ(Names(Capsule({-1, 10.6f, 0}, {1, 10.6f, 0}, 0.2f)), std::vector<std::string>{"Crate"});
  EXPECT_EQ(Names(Box({0, 9.3f, 0}, {0.25f, 0.25f, 0.25f}, Quaternion::identity)), std::vector<std::string>{"Crate"});
  // The crate's old centre must now be empty, so a collider left behind by the move would show up
  // here.
  EXPECT_TRUE(Box({3, 0, 0}, {0.3f, 0.3f, 0.3f}, Quaternion::identity).empty());
}

}  // namespace
}  // namespace Engine
