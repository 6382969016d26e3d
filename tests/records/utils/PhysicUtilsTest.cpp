/*
 * Runs the PhysicUtils queries against small fixed scenes and compares the names of the objects
 * found, in order, with lists worked out from the geometry. The fixtures build a 3D and a 2D scene
 * and step the world once before a test body runs. Most tests are tables of cases that vary the
 * layer mask, the trigger setting and the buffer size. Queries write into a buffer supplied by the
 * caller and return a count, and only that many entries are then read. The last two tests need no
 * scene and check the hit comparers and the similarity helpers directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/utils/PhysicUtils.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "records/utils/PhysicsSceneFixture.h"

namespace Varkendel {
namespace {

using Engine::Collider;
using Engine::Collider2D;
using Engine::RaycastHit;
using Engine::RaycastHit2D;
using Engine::Vector2;
using Engine::Vector3;
using namespace Varkendel::Test;

constexpr float kEps = 1e-3f;

// A ground plane (top at y 0) under everything, and apart from one another:
// - at x 10, a thin ledge whose top is at 1.4;
// - at x -10, a column of unit boxes: a prop at y 2, a trigger at y 4, another layer's box at 6;
// - round (20, 5, 0), four small spheres at 1, 1.5, 2 and 3 from the centre on several layers;
// - at x 30, a ramp tilted 30 degrees;
// - past x 100, nothing at all.
class PhysicUtilsTest : public ::testing::Test {
 protected:
  PhysicUtilsTest() {
    MakeBox(world, "Ground", {0, -0.5f, 0}, {200, 1, 200}, kGroundLayer);
    MakeBox(world, "Ledge", {10, 1.3f, 0}, {2, 0.2f, 2}, kLedgeLayer);
    MakeBox(world, "Low", {-10, 2, 0}, {1, 1, 1}, kPropLayer);
    MakeBox(world, "Zone", {-10, 4, 0}, {1, 1, 1}, kTriggerLayer, true);
    MakeBox(world, "High", {-10, 6, 0}, {1, 1, 1}, kOtherLayer);
    Sphere("Near", {21, 5, 0}, kPropLayer);
    Sphere("ZoneBall", {20, 3.5f, 0}, kTriggerLayer)->GetComponent<Engine::SphereCollider>()->SetIsTrigger(true);
    Sphere("Mid", {20, 5, 2}, kOtherLayer);
    Sphere("Far", {17, 5, 0}, kPropLayer);
    Engine::GameObject* ramp = MakeBox(world, "Ramp", {30, 0.5f, 0}, {4, 0.2f, 4}, kGroundLayer);
    ramp->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, 30));
    // Comes after the last object is placed and the ramp is turned, so the queries meet the
    // finished scene.
    world.Step(0.02f);
  }

  Engine::GameObject* Sphere(const std::string& name, const Vector3& at, int32_t layer) {
    Engine::GameObject* go = MakeObject(world, name, at, layer);
    go->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
    return go;
  }

  // Reads only the first count entries, because whatever lies behind them may be empty or left
  // from an earlier query.
  template <class Hit>
  static std::vector<std::string> HitNames(std::span<Hit> hits, int32_t count) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < count; ++i) out.push_back(hits[static_cast<size_t>(i)].collider->GetGameObject().Name());
    return out;
  }
  template <class C>
  static std::vector<std::string> ColliderNames(std::span<C*> colliders, int32_t count) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < count; ++i) out.push_back(colliders[static_cast<size_t>(i)]->GetGameObject().Name());
    return out;
  }

  Engine::World world;
  // Refers to world, so it must be declared after it.
  Engine::World::Scope scope{world};
  std::array<RaycastHit, 8> hits;
};

using Names = std::vector<std::string>;

// The expected names and distances are matched by index, nearest first, and both lists need the
// same length.
struct ColumnCase {
  const char* what;
  int32_t mask;
  bool queriesHitTriggers;
  size_t buffer;
  Names names;
  std::vector<float> distances;
};

TEST_F(PhysicUtilsTest, RaycastDownTheColumnIsSortedAndFiltered) {
  const int32_t all = Engine::LayerMasks::AllLayers;
  // The ray starts at y 10 and hits top faces, so a box centred at 6 with height 1 has its top at
  // 6.5 and is hit after 3.5. In the same way the tops at 4.5, 2.5 and 0 give 5.5, 7.5 and 10.
  // With a buffer of two, the two nearest of the four hits must be the ones kept.
  const ColumnCase cases[] = {
      {"everything", all, true, 8, {"High", "Zone", "Low", "Ground"}, {3.5f, 5.5f, 7.5f, 10}},
      {"triggers off", all, false, 8, {"High", "Low", "Ground"}, {3.5f, 7.5f, 10}},
      {"props and ground", MaskOf({kPropLayer, kGroundLayer}), true, 8, {"Low", "Ground"}, {7.5f, 10}},
      {"trigger layer only, triggers off", MaskOf({kTriggerLayer}), false, 8, {}, {}},
      {"buffer of two keeps the nearest", all, true, 2, {"High", "Zone"}, {3.5f, 5.5f}},
      {"empty buffer", all, true, 0, {}, {}},
  };
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The setting stays on the world between cases, so each case sets it anew.
    world.Service<Engine::PhysicsWorld>().queriesHitTriggers = c.queriesHitTriggers;
    std::span<RaycastHit> buffer(hits.data(), c.buffer);
    const int32_t count = PhysicUtils::SortedRaycastNonAlloc3D({-10, 10, 0}, Vector3::down, buffer, 20, c.mask);
    // Stops the test on a wrong count, since the loop below uses it to index the expected
    // distances.
    ASSERT_EQ(count, static_cast<int32_t>(c.names.size()));
    EXPECT_EQ(HitNames(buffer, count), c.names);
    for (int32_t i = 0; i < count; ++i)
      EXPECT_NEAR(buffer[static_cast<size_t>(i)].distance, c.distances[static_cast<size_t>(i)], kEps);
  }
}

TEST_F(PhysicUtilsTest, RayFormAndDistanceLimit) {
  const Engine::Ray ray({-10, 10, 0}, {0, -5, 0});  // not unit length: the ray normalises it
  // A limit of 6 takes in the top of Zone at 5.5 and leaves out the top of Low at 7.5.
  const int32_t count = PhysicUtils::SortedRaycastNonAlloc3D(ray, hits, 6, Engine::LayerMasks::AllLayers);
  EXPECT_EQ(HitNames(std::span<RaycastHit>(hits), count), (Names{"High", "Zone"}));
}

TEST_F(PhysicUtilsTest, SphereCastSortsByHitDistance) {
  const int32_t count = PhysicUtils::SortedSphereCastNonAlloc3D({-10, 10, 0}, 0.3f, Vector3::down, hits, 20,
                                                                MaskOf({kPropLayer, kOtherLayer, kGroundLayer}));
  ASSERT_EQ(count, 3);
  EXPECT_EQ(HitNames(std::span<RaycastHit>(hits), count), (Names{"High", "Low", "Ground"}));
  // The distance is how far the centre of the sphere travels before it touches, which is the ray
  // distance less the radius: 3.5 - 0.3 = 3.2, then 7.5 - 0.3 and 10 - 0.3. Zone is absent because
  // its layer isn't in the mask.
  EXPECT_NEAR(hits[0].distance, 3.2f, 0.01f);
  EXPECT_NEAR(hits[1].distance, 7.2f, 0.01f);
  EXPECT_NEAR(hits[2].distance, 9.7f, 0.01f);
}

TEST_F(PhysicUtilsTest, OverlapSphereSortsByDistanceToTheObjects) {
  std::array<Collider*, 8> colliders{};
  const Vector3 centre{20, 5, 0};
  struct Case {
    const char* what;
    int32_t mask;
    bool triggers;
    size_t buffer;
    Names names;
  };
  // The radius of 3.5 used below reaches Far, 3 away, but not the ground 5 below the centre, so
  // even the case with all layers lists only the spheres.
  const Case cases[] = {
      {"all", Engine::LayerMasks::AllLayers, true, 8, {"Near", "ZoneBall", "Mid", "Far"}},
      {"no triggers", Engine::LayerMasks::AllLayers, false, 8, {"Near", "Mid", "Far"}},
      {"props", MaskOf({kPropLayer}), true, 8, {"Near", "Far"}},
      {"buffer of one", MaskOf({kOtherLayer}), true, 1, {"Mid"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.Service<Engine::PhysicsWorld>().queriesHitTriggers = c.triggers;
    std::span<Collider*> buffer(colliders.data(), c.buffer);
    const int32_t count = PhysicUtils::SortedOverlapSphereNonAlloc(centre, 3.5f, buffer, c.mask);
    EXPECT_EQ(ColliderNames(buffer, count), c.names);
  }
}

TEST_F(PhysicUtilsTest, DetectGroundLooksAtTheNearestHitOnly) {
  struct Case {
    const char* what;
    Vector3 origin;
    int32_t mask;
    int32_t layerId;
    bool grounded;
  };
  const int32_t all = Engine::LayerMasks::AllLayers;
  // The layer is compared with that of the nearest hit alone. From (10, 2, 0) the ledge is 0.6
  // below and the ground 2 below, so asking for the ground fails although it is within 2.5. Once
  // the mask removes the ledge, the ground becomes the nearest hit and the same question succeeds.
  const Case cases[] = {
      {"flat ground", {0, 1, 0}, all, kGroundLayer, true},
      {"flat ground, asked for the ledge layer", {0, 1, 0}, all, kLedgeLayer, false},
      {"ledge nearer than the ground", {10, 2, 0}, all, kGroundLayer, false},
      {"ledge layer", {10, 2, 0}, all, kLedgeLayer, true},
      {"ledge masked out", {10, 2, 0}, MaskOf({kGroundLayer}), kGroundLayer, true},
      {"out of reach", {0, 5, 0}, all, kGroundLayer, false},
      {"nothing below", {150, 1, 0}, all, kGroundLayer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PhysicUtils::DetectGround(c.origin, 0.2f, hits, 2.5f, c.mask, c.layerId), c.grounded);
    // This overload takes a buffer length instead of a buffer and has to give the same answer.
    EXPECT_EQ(PhysicUtils::DetectGround(c.origin, 0.2f, 4, 2.5f, c.mask, c.layerId), c.grounded);
  }
}

TEST_F(PhysicUtilsTest, GroundedPositionIsTheSurfaceNearestTheOrigin) {
  struct Case {
    const char* what;
    Vector3 origin;
    float distance;
    Vector3 expected;
  };
  // The surface may lie above the origin. A ray going straight down from (10, 1, 0) would meet
  // only the ground, yet the ledge top at 1.4 is expected. From y 0.5 the ledge is 0.9 away and
  // the ground 0.5, so the ground wins. When nothing is in reach, the origin comes back unchanged,
  // which a caller can't tell from a real surface at that very point.
  const Case cases[] = {
      {"flat ground below", {0, 0.3f, 0}, 2, {0, 0, 0}},
      {"origin under the ground's top", {0, -0.2f, 0}, 2, {0, 0, 0}},
      // Ground 1 below and the ledge 0.4 above: the ledge is nearer.
      {"ledge above beats ground below", {10, 1, 0}, 4, {10, 1.4f, 0}},
      {"ground nearer than the ledge", {10, 0.5f, 0}, 4, {10, 0, 0}},
      {"nothing within reach", {0, 5, 0}, 2, {0, 5, 0}},
      {"nothing at all", {150, 1, 0}, 4, {150, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector3 p = PhysicUtils::FindGroundedPosition(c.origin, hits, c.distance, Engine::LayerMasks::AllLayers);
    EXPECT_NEAR(Vector3::Distance(p, c.expected), 0, kEps) << p.x << " " << p.y << " " << p.z;
    const Vector3 q = PhysicUtils::FindGroundedPosition(c.origin, 3, c.distance, Engine::LayerMasks::AllLayers);
    EXPECT_NEAR(Vector3::Distance(q, c.expected), 0, kEps);
  }
}

TEST_F(PhysicUtilsTest, GroundedNormalIsUpWhenNothingIsHit) {
  const int32_t all = Engine::LayerMasks::AllLayers;
  // Up turned by 30 degrees about z is about (-0.5, 0.866, 0), the normal of the ramp's upper
  // face.
  const Vector3 rampUp = Engine::Quaternion::Euler(0, 0, 30) * Vector3::up;
  struct Case {
    const char* what;
    Vector3 origin;
    Vector3 expected;
  };
  const Case cases[] = {
      {"flat ground", {0, 0.5f, 0}, Vector3::up},
      {"ledge", {10, 1.2f, 0}, Vector3::up},
      {"ramp", {30, 1, 0}, rampUp},
      {"nothing: up, not the origin", {150, 7, 3}, Vector3::up},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector3 n = PhysicUtils::FindGroundedNormal(c.origin, hits, 2, all);
    EXPECT_NEAR(Vector3::Distance(n, c.expected), 0, kEps) << n.x << " " << n.y << " " << n.z;
    EXPECT_NEAR(Vector3::Distance(PhysicUtils::FindGroundedNormal(c.origin, 2, 2, all), c.expected), 0, kEps);
  }
  // An empty buffer has no room for a hit, so the result is up, as it is when nothing is below.
  EXPECT_EQ(PhysicUtils::FindGroundedNormal({0, 0.5f, 0}, std::span<RaycastHit>(), 2, all), Vector3::up);
}

TEST_F(PhysicUtilsTest, NegativeBufferLengthIsAFault) {
  // The overloads that take a length reject a negative one with an exception instead of treating
  // it as an empty buffer.
  EXPECT_THROW(PhysicUtils::FindGroundedPosition({0, 1, 0}, -1, 2, Engine::LayerMasks::AllLayers),
               std::invalid_argument);
  EXPECT_THROW(PhysicUtils::DetectGround({0, 1, 0}, 0.2f, -1, 2, Engine::LayerMasks::AllLayers, kGroundLayer),
               std::invalid_argument);
}

// 2D: along the x axis from the origin, unit boxes at x 2 (prop), 4 (trigger), 6 (other layer)
// and 8 (prop).
class PhysicUtils2DTest : public ::testing::Test {
 protected:
  // The boxes are one unit wide, so a ray from the origin meets their near faces at 1.5, 3.5, 5.5
  // and 7.5.
  PhysicUtils2DTest() {
    MakeBox2D(world, "A", {2, 0}, kPropLayer);
    MakeBox2D(world, "T", {4, 0}, kTriggerLayer, true);
    MakeBox2D(world, "B", {6, 0}, kOtherLayer);
    MakeBox2D(world, "C", {8, 0}, kPropLayer);
    world.Step(0.02f);
  }
  static Names HitNames(std::span<RaycastHit2D> hits, int32_t count) {
    Names out;
    for (int32_t i = 0; i < count; ++i) out.push_back(hits[static_cast<size_t>(i)].collider->GetGameObject().Name());
    return out;
  }

  Engine::World world;
  Engine::World::Scope scope{world};
  std::array<RaycastHit2D, 8> hits;
};

TEST_F(PhysicUtils2DTest, RaycastsAndLinecastsAreSortedAndFiltered) {
  const int32_t all = Engine::LayerMasks::AllLayers;
  struct Case {
    const char* what;
    int32_t mask;
    bool triggers;
    size_t buffer;
    Names names;
  };
  const Case cases[] = {
      {"all", all, true, 8, {"A", "T", "B", "C"}},
      {"no triggers", all, false, 8, {"A", "B", "C"}},
      {"props", MaskOf({kPropLayer}), true, 8, {"A", "C"}},
      {"buffer of two", all, true, 2, {"A", "T"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.Service<Engine::PhysicsWorld2D>().queriesHitTriggers = c.triggers;
    std::span<RaycastHit2D> buffer(hits.data(), c.buffer);
    // z of the 3D form does not count.
    int32_t count = PhysicUtils::SortedRaycastNonAlloc2D(Vector3{0, 0, 9}, Vector3{1, 0, 5}, buffer, 20, c.mask);
    EXPECT_EQ(HitNames(buffer, count), c.names);
    // The direction has length 3, and the hits must still match those of the vector form above.
    count = PhysicUtils::SortedRaycastNonAlloc2D(Ray2D({0, 0}, {3, 0}), buffer, 20, c.mask);
    EXPECT_EQ(HitNames(buffer, count), c.names);
    for (int32_t i = 1; i < count; ++i)
      EXPECT_LT(buffer[static_cast<size_t>(i - 1)].distance, buffer[static_cast<size_t>(i)].distance);
  }
  // Set again so that the linecast doesn't depend on which case ran last.
  world.Service<Engine::PhysicsWorld2D>().queriesHitTriggers = true;
  // The line ends at x 5, short of the near face of B at 5.5. The distances are to the near faces:
  // 2 - 0.5 = 1.5 and 4 - 0.5 = 3.5.
  const int32_t count = PhysicUtils::SortedLinecastNonAlloc2D({0, 0}, {5, 0}, hits, all);
  EXPECT_EQ(HitNames(hits, count), (Names{"A", "T"}));
  EXPECT_NEAR(hits[0].distance, 1.5f, kEps);
  EXPECT_NEAR(hits[1].distance, 3.5f, kEps);
}

TEST_F(PhysicUtils2DTest, OverlapCircleSortsByDistanceToTheObjects) {
  std::array<Collider2D*, 8> colliders{};
  // Captures colliders by reference, so it has to be called before the next query overwrites them.
  auto names = [&](int32_t count) {
    Names out;
    for (int32_t i = 0; i < count; ++i) out.push_back(colliders[static_cast<size_t>(i)]->GetGameObject().Name());
    return out;
  };
  // From x 4.8 the boxes are 0.8 (T), 1.2 (B), 2.8 (A) and 3.2 (C) away.
  int32_t count = PhysicUtils::SortedOverlapCircleNonAlloc({4.8f, 0, 0}, 3, colliders, Engine::LayerMasks::AllLayers);
  EXPECT_EQ(names(count), (Names{"T", "B", "A", "C"}));
  count = PhysicUtils::SortedOverlapCircleNonAlloc({4.8f, 0, 0}, 3, colliders, MaskOf({kPropLayer}));
  EXPECT_EQ(names(count), (Names{"A", "C"}));
  world.Service<Engine::PhysicsWorld2D>().queriesHitTriggers = false;
  count = PhysicUtils::SortedOverlapCircleNonAlloc({4.8f, 0, 0}, 3, colliders, Engine::LayerMasks::AllLayers);
  EXPECT_EQ(names(count), (Names{"B", "A", "C"}));
}

TEST(PhysicUtilsComparerTest, NotANumberSortsFirstAndOriginCountsZ) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  RaycastHit a, b;
  a.distance = 1;
  b.distance = nan;
  // An ordinary less-than is false whenever one side is not a number, which would make such a hit
  // equal to all others and break the consistent order that sorting needs. Placing it first keeps
  // the order strict, and the comparison of b with itself must therefore be false.
  EXPECT_TRUE(RaycastHitComparer{}(b, a));
  EXPECT_FALSE(RaycastHitComparer{}(a, b));
  EXPECT_FALSE(RaycastHitComparer{}(b, b));

  RaycastHit2D p, q;
  p.point = {1, 0};
  q.point = {0, 2};
  // From (0, 0, 3): p is sqrt(10) away, q sqrt(13); the 2D points sit at z 0.
  EXPECT_TRUE((RaycastHitComparerWithOrigin{{0, 0, 3}})(p, q));
  // From (0, 3, 0) the order turns round: q is 1 away and p is sqrt(10) away.
  EXPECT_FALSE((RaycastHitComparerWithOrigin{{0, 3, 0}})(p, q));
}

TEST(PhysicUtilsSimilarityTest, PositionsAndRotations) {
  EXPECT_TRUE(PhysicUtils::ApproximateSimilarPosition({0, 0, 0}, {0.05f, 0, 0}, 0.1f));
  // The threshold is exclusive: a distance equal to it no longer counts as similar.
  EXPECT_FALSE(PhysicUtils::ApproximateSimilarPosition({0, 0, 0}, {0.1f, 0, 0}, 0.1f));
  const Engine::Quaternion q = Engine::Quaternion::Euler(10, 20, 30);
  // Negating all four components leaves the rotation the same, so the comparison has to ignore the
  // sign.
  const Engine::Quaternion minusQ{-q.x, -q.y, -q.z, -q.w};
  EXPECT_TRUE(PhysicUtils::ApproximateSimilarRotation(q, minusQ, 1e-4f));
  EXPECT_FALSE(PhysicUtils::ApproximateSimilarRotation(q, Engine::Quaternion::Euler(10, 40, 30), 1e-4f));
}

}  // namespace
}  // namespace Varkendel
