/*
 * Casts rays, lines and spheres and runs overlap checks against boxes at known heights, comparing
 * which colliders are reported, in what order and at what distance. The shared fixture stacks four
 * boxes under one point and sets a body and a pillar to the side; the last two tests build their
 * own worlds, for very wide ground and for a turned body with child boxes. Changes to transforms
 * reach the queries through a sync or a step, so tests that move or build things do one of these
 * first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSort.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

using Test::MakeBox;

constexpr int32_t kLedgeLayer = 8;
constexpr int32_t kTriggerLayer = 9;

// Looking straight down from (0, 10, 0): a thin "ignore raycast" plate whose top is at 8.1, a
// trigger volume topping out at 6.5, a ledge at 3.5 and the ground at 0. Off to the side, a
// kinematic body with its box on a child object, and a thin pillar for sweeps to graze.
class PhysicsQueryTest : public ::testing::Test {
 protected:
  PhysicsQueryTest() {
    ground = MakeBox(world, "Ground", {0, -0.5f, 0}, {100, 1, 100});
    ledge = MakeBox(world, "Ledge", {0, 3, 0}, {2, 1, 2}, kLedgeLayer);
    trigger = MakeBox(world, "Trigger", {0, 6, 0}, {2, 1, 2}, kTriggerLayer, true);
    plate = MakeBox(world, "Plate", {0, 8, 0}, {1, 0.2f, 1}, LayerMasks::IgnoreRaycastLayer);
    carrier = GameObject::Create(world, "Carrier");
    carrier->GetTransform().SetPosition({5, 1, 0});
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The part is placed in world coordinates and then parented, keeping its place: its top stays
    // at 1.5. Taken as local to the carrier, the same numbers would put it at (10, 2, 0).
    GameObject* part = MakeBox(world, "Part", {5, 1, 0}, {1, 1, 1});
    part->GetTransform().SetParent(&carrier->GetTransform());
    MakeBox(world, "Pillar", {0, 1, 5.4f}, {0.2f, 2, 0.2f});
    physics = &world.Service<PhysicsWorld>();
  }

  // Keeps the order of the hits, so comparing with an expected list checks the sorting as well.
  std::vector<std::string> Names(std::span<const RaycastHit> hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.GetGameObject()->Name());
    return out;
  }

  World world;
  World::Scope scope{world};
  GameObject *ground, *ledge, *trigger, *plate, *carrier;
  PhysicsWorld* physics;
  std::array<RaycastHit, 8> hits;
};

// Names and distances are matched by index, nearest first, with distances measured from y 10. The
// buffer is the length of the span given to the query and may not exceed the fixture's eight hits.
struct RayCase {
  const char* what;
  float maxDistance;
  int32_t mask;
  QueryTriggerInteraction triggers;
  size_t buffer;
  std::vector<std::string> names;
  std::vector<float> distances;
};

TEST_F(PhysicsQueryTest, RayDownSeesLayersTriggersAndLimits) {
  using Q = QueryTriggerInteraction;
  const std::vector<RayCase> cases = {
      {"default mask hits triggers",
       100,
       LayerMasks::DefaultRaycastLayers,
       Q::UseGlobal,
       8,
       {"Trigger", "Ledge", "Ground"},
       {3.5f, 6.5f, 10}},
      {"triggers ignored", 100, LayerMasks::DefaultRaycastLayers, Q::Ignore, 8, {"Ledge", "Ground"}, {6.5f, 10}},
      {"every layer",
       100,
       LayerMasks::AllLayers,
       Q::Collide,
       8,
       {"Plate", "Trigger", "Ledge", "Ground"},
       {1.9f, 3.5f, 6.5f, 10}},
      {"ground layer only", 100, LayerMasks::Of(0), Q::Collide, 8, {"Ground"}, {10}},
      {"short ray", 5, LayerMasks::DefaultRaycastLayers, Q::UseGlobal, 8, {"Trigger"}, {3.5f}},
      {"buffer of two keeps the nearest",
       100,
       LayerMasks::DefaultRaycastLayers,
       Q::UseGlobal,
       2,
       {"Trigger", "Ledge"},
       {3.5f, 6.5f}},
      {"empty buffer", 100, LayerMasks::AllLayers, Q::Collide, 0, {}, {}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t n = physics->RaycastNonAlloc({0, 10, 0}, Vector3::down, std::span(hits).first(c.buffer), c.maxDistance,
                                              c.mask, c.triggers);
    // Stops the test on a wrong count, since the loop below indexes the expected distances by it.
    ASSERT_EQ(n, c.names.size());
    EXPECT_EQ(Names(std::span(hits).first(n)), c.names);
    for (size_t i = 0; i < n; ++i) {
      EXPECT_NEAR(hits[i].distance, c.distances[i], 1e-3f);
      // The ray drops straight down from y 10, so point and distance must agree: 6.5 down is the
      // ledge's top at 3.5.
      EXPECT_NEAR(hits[i].point.y, 10 - c.distances[i], 1e-3f);
      EXPECT_NEAR(hits[i].normal.y, 1, 1e-4f);
    }
  }
}

TEST_F(PhysicsQueryTest, ClosestRayLineAndGlobalTriggerSetting) {
  RaycastHit hit;
  // The direction is three units long, yet the distance comes back as 3.5 world units and not as a
  // multiple of its length.
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -3, 0}, hit));
  EXPECT_EQ(hit.GetGameObject(), trigger);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
  physics->queriesHitTriggers = false;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit));
  // With triggers off by the world's setting, a call that names no trigger option passes through
  // the volume to the ledge below.
  EXPECT_EQ(hit.GetGameObject(), ledge);
  EXPECT_TRUE(Physics::Linecast({0, 10, 0}, {0, 3, 0}));
  EXPECT_FALSE(Physics::Linecast({0, 10, 0}, {0, 4, 0}));  // stops above the ledge; the trigger is off
  EXPECT_TRUE(Physics::Linecast({0, 10, 0}, {0, 4, 0}, LayerMasks::AllLayers, QueryTriggerInteraction::Collide));
  // A zero direction points nowhere and a negative length reaches nothing; both are a plain miss
  // and do not throw.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::zero, hit));
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, -1));
}

TEST_F(PhysicsQueryTest, HitOnABodysChildNamesTheBodyAndTheCollider) {
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({5, 10, 0}, Vector3::down, hit));
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
  ASSERT_NE(hit.GetRigidbody(), nullptr);
  EXPECT_EQ(hit.GetRigidbody(), carrier->GetComponent<Rigidbody>());
  // For a collider on a body's child the hit's transform is the body's; the child that was struck
  // is reached through the collider's transform.
  EXPECT_EQ(hit.GetTransform(), &carrier->GetTransform());
  EXPECT_EQ(hit.ColliderTransform()->GetGameObject().Name(), "Part");
  // A static hit has no body and names its own transform.
  ASSERT_TRUE(physics->Raycast({20, 10, 0}, Vector3::down, hit));
  EXPECT_EQ(hit.GetRigidbody(), nullptr);
  EXPECT_EQ(hit.GetTransform(), &ground->GetTransform());
}

TEST_F(PhysicsQueryTest, SphereCastOrdersSweptHitsAndReportsStartOverlaps) {
  size_t n = physics->SphereCastNonAlloc({0, 10, 0}, 0.5f, Vector3::down, hits, 100, LayerMasks::AllLayers,
                                         QueryTriggerInteraction::Collide);
  ASSERT_EQ(n, 4u);
  EXPECT_EQ(Names(std::span(hits).first(n)), (std::vector<std::string>{"Plate", "Trigger", "Ledge", "Ground"}));
  // The sphere stops when its underside touches, so each distance is the ray's less the radius:
  // for the plate 10 - 0.5 - 8.1 = 1.4.
  const float expected[] = {1.4f, 3.0f, 6.0f, 9.5f};
  for (size_t i = 0; i < n; ++i) EXPECT_NEAR(hits[i].distance, expected[i], 0.02f) << i;

  // Starting inside the ledge: it comes first at distance 0, against the sweep.
  n = physics->SphereCastNonAlloc({0, 3.2f, 0}, 0.5f, Vector3::down, hits, 100);
  ASSERT_EQ(n, 2u);
  EXPECT_EQ(hits[0].GetGameObject(), ledge);
  EXPECT_EQ(hits[0].distance, 0);
  // A start overlap has no surface point met by the sweep, so its normal is the sweep direction
  // reversed: up for a cast going down.
  EXPECT_NEAR(hits[0].normal.y, 1, 1e-5f);
  EXPECT_EQ(hits[1].GetGameObject(), ground);
  // The underside starts at 3.2 - 0.5 = 2.7 above the ground, and the ledge it began in does not
  // stop the sweep.
  EXPECT_NEAR(hits[1].distance, 2.7f, 0.02f);

  // The pillar is out of a ray's way but the sphere catches its edge after 4.5.
  EXPECT_FALSE(physics->Raycast({-5, 1, 5}, Vector3::right, hits[0], 10));
  RaycastHit hit;
  // The pillar's near edge is at x -0.1, z 5.3, which is 0.3 to the side of the sphere's path. A
  // radius of 0.5 touches it when the centre is 0.4 short of it along x (0.3, 0.4, 0.5), at x
  // -0.5, after 4.5 units.
  ASSERT_TRUE(physics->SphereCast({-5, 1, 5}, 0.5f, Vector3::right, hit, 10));
  EXPECT_EQ(hit.GetGameObject()->Name(), "Pillar");
  EXPECT_NEAR(hit.distance, 4.5f, 0.03f);  // Bullet rounds box edges by a small margin
}

TEST_F(PhysicsQueryTest, OverlapsFindTouchingShapesOnce) {
  std::array<Collider*, 8> found{};
  // Sorts the names because the tests here rely on no order among overlaps; a collider reported
  // twice would still show as a repeated name. It reads the shared buffer, so it must run before
  // the next query.
  auto names = [&](size_t n) {
    std::vector<std::string> out;
    for (size_t i = 0; i < n; ++i) out.push_back(found[i]->GetGameObject().Name());
    std::sort(out.begin(), out.end());
    return out;
  };
  size_t n = Physics::OverlapSphereNonAlloc({0, 3.6f, 0}, 0.3f, found);
  EXPECT_EQ(names(n), std::vector<std::string>{"Ledge"});
  n = Physics::OverlapSphereNonAlloc({0, 6.4f, 0}, 0.05f, found, LayerMasks::AllLayers,
                                     QueryTriggerInteraction::Ignore);
  EXPECT_EQ(n, 0u);
  n = Physics::OverlapSphereNonAlloc({0, 6.4f, 0}, 0.05f, found);
  EXPECT_EQ(names(n), std::vector<std::string>{"Trigger"});

  // The second vector is half sizes, so the box runs from y -1 to 11 and takes in the whole stack.
  // Plate is included, so the overlap's default mask covers the layer that default raycasts skip.
  n = Physics::OverlapBoxNonAlloc({0, 5, 0}, {1, 6, 1}, found);
  EXPECT_EQ(names(n), (std::vector<std::string>{"Ground", "Ledge", "Plate", "Trigger"}));
  n = Physics::OverlapBoxNonAlloc({0, 5, 0}, {1, 6, 1}, std::span(found).first(3));
  // Four boxes overlap, but the count stops at the buffer's size.
  EXPECT_EQ(n, 3u);
  n = Physics::OverlapBoxNonAlloc({0, 5, 0}, {1, 6, 1}, found, Quaternion::identity,
                                  LayerMasks::Of(kLedgeLayer) | LayerMasks::Of(kTriggerLayer));
  EXPECT_EQ(names(n), (std::vector<std::string>{"Ledge", "Trigger"}));
  // A box of half size 0.2 at (1.15, 3, 1.15) covers the ledge's corner at (1, 1); turned 45
  // degrees it reaches only 0.283 along x + z, short of the 0.3 to the corner.
  n = Physics::OverlapBoxNonAlloc({1.15f, 3, 1.15f}, {0.2f, 0.2f, 0.2f}, found);
  EXPECT_EQ(names(n), std::vector<std::string>{"Ledge"});
  n = Physics::OverlapBoxNonAlloc({1.15f, 3, 1.15f}, {0.2f, 0.2f, 0.2f}, found, Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(n, 0u);

  // The capsule runs from inside the ground into the ledge, whose underside is at 2.5, and ends
  // well below the trigger at 5.5.
  n = Physics::OverlapCapsuleNonAlloc({0, -1, 0}, {0, 3.4f, 0}, 0.2f, found);
  EXPECT_EQ(names(n), (std::vector<std::string>{"Ground", "Ledge"}));
  EXPECT_TRUE(Physics::CheckSphere({5, 1, 0}, 0.1f));
  EXPECT_FALSE(Physics::CheckSphere({5, 3, 0}, 0.1f));
}

TEST_F(PhysicsQueryTest, MovedScaledAndDisabledCollidersAreSeenAfterSync) {
  RaycastHit hit;
  ledge->GetTransform().SetPosition({0, 4, 0});
  // The sync alone, without a step, has to bring the move to the queries: the top goes from 3.5 to
  // 4.5, so the distance drops to 5.5.
  Physics::SyncTransforms();
  ASSERT_TRUE(physics->Raycast({0, 10, 0}, Vector3::down, hit, 100, LayerMasks::Of(kLedgeLayer)));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  ledge->GetTransform().SetLocalScale({1, 3, 1});  // 3 high: top at 5.5
  world.Step(0.02f);
  ASSERT_TRUE(physics->Raycast({0, 10, 0}, Vector3::down, hit, 100, LayerMasks::Of(kLedgeLayer)));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(ledge->GetComponent<BoxCollider>()->GetBounds().max().y, 5.5f, 1e-3f);
  // Disabling takes effect at once, with neither a sync nor a step before the next ray.
  ledge->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(physics->Raycast({0, 10, 0}, Vector3::down, hit, 100, LayerMasks::Of(kLedgeLayer)));
  ledge->GetComponent<BoxCollider>()->SetEnabled(true);
  // After the layer change the same box must vanish from the old layer's mask and turn up under
  // the new one, where it lies above the ground and is hit first.
  ledge->SetLayer(0);
  world.Step(0.02f);
  EXPECT_FALSE(physics->Raycast({0, 10, 0}, Vector3::down, hit, 100, LayerMasks::Of(kLedgeLayer)));
  EXPECT_TRUE(physics->Raycast({0, 10, 0}, Vector3::down, hit, 100, LayerMasks::Of(0)));
  EXPECT_EQ(hit.GetGameObject(), ledge);
}

TEST_F(PhysicsQueryTest, SortHelpersOrderByDistanceOrByOrigin) {
  std::array<RaycastHit, 4> list{};
  // NaN compares false with everything, so a plain less-than would give the sort no consistent
  // order; the expected result places it first.
  const float d[] = {3, std::nanf(""), 1, 2};
  for (size_t i = 0; i < 4; ++i) {
    list[i].distance = d[i];
    list[i].point = {0, static_cast<float>(i) * 2, 0};
  }
  // 3, NaN, 1 become NaN, 1, 3, while the 2 in the fourth slot lies beyond the count and stays
  // put.
  SortByDistance(list, 3);  // only the first three
  EXPECT_TRUE(std::isnan(list[0].distance));
  EXPECT_EQ(list[1].distance, 1);
  EXPECT_EQ(list[2].distance, 3);
  EXPECT_EQ(list[3].distance, 2);
  // The points at y 4 and 6 are both 1 away from 5. The first sort left 4 ahead of 6, and the
  // expected result keeps tied entries in that order.
  SortByDistanceFrom(list, 4, {0, 5, 0});
  EXPECT_EQ(list[0].point.y, 4);  // 1 away
  EXPECT_EQ(list[1].point.y, 6);
  std::array<Collider*, 3> cs = {ground->GetComponent<Collider>(), ledge->GetComponent<Collider>(),
                                 trigger->GetComponent<Collider>()};
  SortByDistanceFrom(cs, 3, {0, 7, 0});
  EXPECT_EQ(&cs[0]->GetGameObject(), trigger);
  EXPECT_EQ(&cs[1]->GetGameObject(), ledge);
  EXPECT_EQ(&cs[2]->GetGameObject(), ground);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Open-world ground is made of boxes kilometres wide; a ray onto one must land exactly on it.
TEST(PhysicsLargeGround, RayHitsWideBoxExactly) {
  // The tolerance stays at a millimetre for both widths, so an error that grows with the size of
  // the box would show.
  for (const float width : {1000.0f, 4000.0f}) {
    World world;
    Engine::Test::MakeBox(world, "Ground", {0, -0.5f, 0}, {width, 1, width});
    PhysicsWorld& physics = world.Service<PhysicsWorld>();
    physics.SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({12.5f, 2, -30}, Vector3::down, hit, 10)) << width;
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f) << width;
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << width;
  }
}

// A body's boxes are hit where they are, corners included: a turned truck body with a cab and a
// bed as child boxes, rays given in the truck's frame.
TEST(PhysicsBodyBoxes, RaysMeetEachChildBoxExactly) {
  World world;
  const Vector3 at{3, 1, -2};
  const Quaternion turn = Quaternion::Euler(0, 30, 0);
  GameObject* truck = GameObject::Create(world, "Truck");
  truck->GetTransform().SetPositionAndRotation(at, turn);
  truck->AddComponent<Rigidbody>()->SetIsKinematic(true);
  // The part is parented without keeping its world place and then given its local position, so it
  // takes on the truck's position and turn, and the box can be described in the truck's own frame.
  auto addBox = [&](const char* name, const Vector3& local, const Vector3& size) {
    GameObject* part = Engine::Test::MakeBox(world, name, Vector3::zero, size);
    part->GetTransform().SetParent(&truck->GetTransform(), false);
    part->GetTransform().SetLocalPosition(local);
  };
  addBox("Cab", {0, 0, 2}, {2, 2, 2});       // x -1..1, y -1..1, z 1..3
  addBox("Bed", {0, -0.5f, -1}, {2, 1, 4});  // x -1..1, y -1..0, z -3..1
  PhysicsWorld& physics = world.Service<PhysicsWorld>();
  physics.SyncTransforms();
  // Points are turned and then moved by the truck's position; directions are only turned, as
  // below, since moving them would change where they point.
  auto toWorld = [&](const Vector3& local) { return at + turn * local; };

  struct Case {
    const char* what;
    Vector3 from, direction;  // in the truck's frame
    std::vector<std::string> names;
    std::vector<float> distances;
  };
  // Expected distances come from the truck's frame, as turning and moving do not change lengths.
  // Along z from -10, the bed's back at -3 is 7 away and the cab's at 1 is 11; the ray's height of
  // -0.25 lies within both boxes.
  const Case cases[] = {
      {"down onto the cab", {0, 10, 2}, Vector3::down, {"Cab"}, {9}},
      {"along the bed into the cab", {0, -0.25f, -10}, Vector3::forward, {"Bed", "Cab"}, {7, 11}},
      // A millimetre inside the cab's corner, where a cast rounding the box's edges slips past.
      {"clipping the cab's corner", {0.999f, 10, 2.999f}, Vector3::down, {"Cab"}, {9}},
      {"past the side", {1.01f, 10, 2}, Vector3::down, {}, {}},
  };
  std::array<RaycastHit, 4> hits;
  for (const Case& c : cases) {
    const size_t n = physics.RaycastNonAlloc(toWorld(c.from), turn * c.direction, hits, 50);
    ASSERT_EQ(n, c.names.size()) << c.what;
    for (size_t i = 0; i < n; ++i) {
      // Both boxes belong to one body, so the collider's name tells which was struck, while the
      // rigidbody must be the truck's for either.
      EXPECT_EQ(hits[i].ColliderTransform()->GetGameObject().Name(), c.names[i]) << c.what;
      EXPECT_EQ(hits[i].GetRigidbody(), truck->GetComponent<Rigidbody>()) << c.what;
      EXPECT_NEAR(hits[i].distance, c.distances[i], 1e-3f) << c.what;
    }
    RaycastHit nearest;
    // The single-hit ray must agree with the list: it hits exactly when the list has entries, and
    // at the first entry's distance.
    EXPECT_EQ(physics.Raycast(toWorld(c.from), turn * c.direction, nearest, 50), n > 0) << c.what;
    if (n > 0) {
      EXPECT_NEAR(nearest.distance, c.distances[0], 1e-3f) << c.what;
    }
  }
}

}  // namespace
}  // namespace Engine
