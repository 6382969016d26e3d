/*
 * Runs the raycast, overlap and pick calls of the 3D and 2D physics functions on small fixed
 * scenes whose distances can be worked out by hand. A query returns a count and keeps its results
 * in the object, where the getters read them by index. The next query on that object replaces
 * them, so names are read before another call is made. The 2D tests also show that z plays no part
 * in a query and that points come back with z 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/physics/PhysicFunctions.h"
#include "base/physics/PhysicFunctions2D.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "records/utils/PhysicsSceneFixture.h"

namespace Varkendel {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Varkendel::Test;

constexpr float kEps = 1e-3f;
constexpr int32_t kAll = Engine::LayerMasks::AllLayers;

// One distance covers the three axes, so the same check serves for points and for normals.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what, float eps = kEps) {
  EXPECT_NEAR(Vector3::Distance(a, b), 0, eps) << what << ": " << a.x << " " << a.y << " " << a.z;
}

// Names come from the object that holds the collider, which for a collider on a child differs from
// the body's object.
std::vector<std::string> HitNames(const IPhysicFunctions& f, int32_t count) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < count; ++i) out.push_back(f.GetRaycastColliderGameObject(i)->Name());
  return out;
}
std::vector<std::string> OverlapNames(const IPhysicFunctions& f, int32_t count) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < count; ++i) out.push_back(f.GetOverlapObject(i)->Name());
  return out;
}
using Names = std::vector<std::string>;

// Ground (top at y 0); at x 5 a column: a prop box at y 2, a trigger at y 4 and, at y 6, a box on
// a child of a kinematic body; round (20, 5, 0) three small spheres 1, 2 and 3 away.
class PhysicFunctions3DTest : public ::testing::Test {
 protected:
  // The unit boxes centred at y 2, 4 and 6 have their tops at 2.5, 4.5 and 6.5. The ground is 1
  // high and centred at -0.5, which puts its top at 0.
  PhysicFunctions3DTest() {
    MakeBox(world, "Ground", {0, -0.5f, 0}, {200, 1, 200}, kGroundLayer);
    MakeBox(world, "Low", {5, 2, 0}, {1, 1, 1}, kPropLayer);
    MakeBox(world, "Zone", {5, 4, 0}, {1, 1, 1}, kTriggerLayer, true);
    GameObject* body = MakeObject(world, "Body", {5, 6, 0}, kOtherLayer);
    // A kinematic body is not moved by gravity, so it keeps its place in the column through the
    // step.
    body->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    GameObject* part = MakeObject(world, "BodyPart", {5, 6, 0}, kOtherLayer);
    // The part keeps its world position when it gets its parent; the raycast below meets its top
    // at y 6.5.
    part->GetTransform().SetParent(&body->GetTransform());
    part->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
    // The spheres are created in the order 3, 1, 2 by distance, so a sorted result cannot come
    // from creation order by chance.
    Sphere("Far", {23, 5, 0});
    Sphere("Near", {21, 5, 0});
    Sphere("Mid", {20, 5, 2});
    world.Step(0.02f);
  }
  void Sphere(const std::string& name, const Vector3& at) {
    MakeObject(world, name, at, kPropLayer)->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
  }

  Engine::World world;
  Engine::World::Scope scope{world};
  // Sixteen places are more than the seven colliders of the scene, so no query on this object is
  // cut short.
  PhysicFunctions functions{16};
};

TEST_F(PhysicFunctions3DTest, RaycastGivesHitsNearestFirst) {
  // The ray runs from y 10 to y -10 and so passes through the whole column and the ground.
  const int32_t count = functions.Raycast({5, 10, 0}, Vector3::down, 20, kAll);
  ASSERT_EQ(HitNames(functions, count), (Names{"BodyPart", "Zone", "Low", "Ground"}));
  struct Expected {
    float top;
    bool trigger;
    const char* object;  // the body's object
  };
  // The first hit has its collider on BodyPart but belongs to the kinematic Body, so the two
  // object getters give different names for it.
  const Expected expected[] = {{6.5f, false, "Body"}, {4.5f, true, "Zone"}, {2.5f, false, "Low"}, {0, false, "Ground"}};
  for (int32_t i = 0; i < count; ++i) {
    const Expected& e = expected[i];
    ExpectNear(functions.GetRaycastPoint(i), {5, e.top, 0}, e.object);
    // Bullet's normals on the large ground box are off by about 1e-3.
    ExpectNear(functions.GetRaycastNormal(i), Vector3::up, e.object, 1e-2f);
    // Distances count from the origin at y 10: 3.5 to the top of BodyPart, 10 to the ground.
    EXPECT_NEAR(functions.GetRaycastDistance(i), 10 - e.top, kEps) << e.object;
    EXPECT_EQ(functions.GetRaycastIsTrigger(i), e.trigger) << e.object;
    EXPECT_EQ(functions.GetRaycastObject(i)->Name(), e.object);
    // Addresses are compared, so the transform and the object must belong to the same scene object
    // and not merely share a name.
    EXPECT_EQ(&functions.GetRaycastTransform(i)->GetGameObject(), functions.GetRaycastObject(i));
    EXPECT_EQ(&functions.GetRaycastColliderTransform(i)->GetGameObject(), functions.GetRaycastColliderGameObject(i));
  }
  // The mask leaves out the trigger layer and the layer of BodyPart, so two of the four hits
  // remain.
  EXPECT_EQ(functions.Raycast({5, 10, 0}, Vector3::down, 20, MaskOf({kPropLayer, kGroundLayer})), 2);
  EXPECT_EQ(HitNames(functions, 2), (Names{"Low", "Ground"}));
}

TEST_F(PhysicFunctions3DTest, MoreResultsThanTheBufferGiveTheBufferLength) {
  PhysicFunctions small(2);
  // Of the four hits on this ray the two nearest are kept.
  EXPECT_EQ(small.Raycast({5, 10, 0}, Vector3::down, 20, kAll), 2);
  EXPECT_EQ(HitNames(small, 2), (Names{"BodyPart", "Zone"}));
  // Only the count is checked for overlaps; which of the objects in reach fill the two places is
  // left open.
  EXPECT_EQ(small.OverlapObjects({20, 5, 0}, 5, kAll, true), 2);
  EXPECT_EQ(small.OverlapObjects({20, 5, 0}, 5, kAll, false), 2);
  // Length zero is allowed and gives no hits, while a negative length is refused on construction.
  // With no places at all, even index 0 is out of range.
  PhysicFunctions none(0);
  EXPECT_EQ(none.Raycast({5, 10, 0}, Vector3::down, 20, kAll), 0);
  EXPECT_THROW(PhysicFunctions(-1), std::invalid_argument);
  EXPECT_THROW(none.GetRaycastPoint(0), std::out_of_range);
}

TEST_F(PhysicFunctions3DTest, RaycastDownStartsHalfTheDistanceAbove) {
  struct Case {
    Vector3 position;
    float distance;
    Names hits;
  };
  // The ray starts at y plus half the distance and is as long as the distance. In the first case
  // it starts at 5, below the underside of BodyPart at 5.5, and ends at 1, past the top of Low at
  // 2.5. The last case runs from y 7 to y 3 and ends above the ground.
  const std::vector<Case> cases = {
      {{5, 3, 0}, 4, {"Zone", "Low"}},                         // from y 5 down to y 1
      {{5, 8, 0}, 4, {"BodyPart"}},                            // from y 10 down to y 6
      {{5, 1, 0}, 12, {"BodyPart", "Zone", "Low", "Ground"}},  // from y 7 down to y -5
      {{50, 5, 0}, 4, {}},
  };
  for (const Case& c : cases) {
    const int32_t count = functions.RaycastDown(c.position, kAll, c.distance);
    EXPECT_EQ(HitNames(functions, count), c.hits) << c.position.y << " " << c.distance;
  }
  ASSERT_EQ(functions.RaycastDown({5, 3, 0}, kAll, 4), 2);
  // The distance counts from the raised start and not from the position passed in: from y 5 to the
  // top of Zone at 4.5 is 0.5.
  EXPECT_NEAR(functions.GetRaycastDistance(0), 0.5f, kEps);
}

TEST_F(PhysicFunctions3DTest, OverlapObjectsSortedOrInTheWorldsOrder) {
  // The centres are 1, 2 and 3 away, all within 3.5.
  const int32_t sorted = functions.OverlapObjects({20, 5, 0}, 3.5f, MaskOf({kPropLayer}), true);
  EXPECT_EQ(OverlapNames(functions, sorted), (Names{"Near", "Mid", "Far"}));
  const int32_t unsorted = functions.OverlapObjects({20, 5, 0}, 3.5f, MaskOf({kPropLayer}), false);
  // The unsorted order is not part of the contract, so the names are sorted before they are
  // compared.
  Names names = OverlapNames(functions, unsorted);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Names{"Far", "Mid", "Near"}));
  // Mid is centred 2 away with radius 0.25, so its surface begins at 1.75, outside a reach of 1.5.
  EXPECT_EQ(functions.OverlapObjects({20, 5, 0}, 1.5f, MaskOf({kPropLayer}), true), 1);
  // The query sphere reaches down to y 1.5 and stays clear of the ground's top at 0.
  EXPECT_EQ(functions.OverlapObjects({20, 5, 0}, 3.5f, MaskOf({kGroundLayer}), true), 0);
}

TEST_F(PhysicFunctions3DTest, PickObjectsCastsThroughTheScreenPoint) {
  GameObject* eye = MakeObject(world, "Eye", {5, 20, 0}, 0);
  eye->GetTransform().SetRotation(Engine::Quaternion::Euler(90, 0, 0));  // looking straight down
  auto* camera = eye->AddComponent<Engine::Camera>();
  const Vector3 centre{camera->PixelWidth() / 2, camera->PixelHeight() / 2, 0};
  // Starts away from zero so that the check below shows the call writing to it; in 3D it comes
  // back as zero.
  Vector3 worldPosition2D{7, 7, 7};
  const int32_t count = functions.RaycastPickObjects(*camera, centre, kAll, 100, worldPosition2D);
  EXPECT_EQ(HitNames(functions, count), (Names{"BodyPart", "Zone", "Low", "Ground"}));
  ExpectNear(worldPosition2D, Vector3::zero, "worldPosition2D");
  // Five units down from y 20 ends near y 15, well above the column's top at 6.5.
  EXPECT_EQ(functions.RaycastPickObjects(*camera, centre, kAll, 5, worldPosition2D), 0);  // stops short
}

// Unit boxes on the x axis: A at 3, a trigger B at 6, C at 9.
class PhysicFunctions2DTest : public ::testing::Test {
 protected:
  PhysicFunctions2DTest() {
    MakeBox2D(world, "A", {3, 0}, kPropLayer);
    MakeBox2D(world, "B", {6, 0}, kTriggerLayer, true);
    MakeBox2D(world, "C", {9, 0}, kOtherLayer);
    world.Step(0.02f);
  }

  Engine::World world;
  Engine::World::Scope scope{world};
  PhysicFunctions2D functions{16};
};

TEST_F(PhysicFunctions2DTest, RaycastAlongXYWithFlatPointsAndNormals) {
  // The z parts of the origin and the direction are dropped. The ray runs from (0, 0) along x, so
  // the distances equal the x of the faces: 2.5, 5.5 and 8.5.
  const int32_t count = functions.Raycast({0, 0, 5}, {1, 0, 3}, 20, kAll);
  ASSERT_EQ(HitNames(functions, count), (Names{"A", "B", "C"}));
  const float faces[] = {2.5f, 5.5f, 8.5f};
  const bool triggers[] = {false, true, false};
  for (int32_t i = 0; i < count; ++i) {
    ExpectNear(functions.GetRaycastPoint(i), {faces[i], 0, 0}, "point");
    ExpectNear(functions.GetRaycastNormal(i), Vector3::left, "normal");
    EXPECT_NEAR(functions.GetRaycastDistance(i), faces[i], kEps);
    EXPECT_EQ(functions.GetRaycastIsTrigger(i), triggers[i]);
    // For these boxes the hit object and the collider's object are the same one.
    EXPECT_EQ(functions.GetRaycastObject(i), functions.GetRaycastColliderGameObject(i));
    EXPECT_EQ(&functions.GetRaycastColliderTransform(i)->GetGameObject(), functions.GetRaycastObject(i));
  }
  PhysicFunctions2D small(1);
  // With one place, the nearest hit is the one that is kept.
  EXPECT_EQ(small.Raycast({0, 0, 0}, Vector3::right, 20, kAll), 1);
  EXPECT_EQ(HitNames(small, 1), (Names{"A"}));
}

TEST_F(PhysicFunctions2DTest, RaycastDownAndPickFindWhatThePointLiesIn) {
  struct Case {
    Vector3 position;
    Names hits;
  };
  // In 2D this is a point test, and the distance of 100 does not widen it. (6, 0.2) lies in B,
  // which spans x 5.5 to 6.5, whatever its z; x 4.5 lies in the gap between A, ending at 3.5, and
  // B.
  for (const Case& c : {Case{{6, 0.2f, 7}, {"B"}}, Case{{3, -0.4f, 0}, {"A"}}, Case{{4.5f, 0, 0}, {}}}) {
    const int32_t count = functions.RaycastDown(c.position, kAll, 100);
    EXPECT_EQ(HitNames(functions, count), c.hits) << c.position.x;
    if (count > 0) {
      EXPECT_EQ(functions.GetRaycastPoint(0).z, 0) << c.position.x;
    }
  }

  GameObject* eye = MakeObject(world, "Eye", {9, 0, -10}, 0);
  auto* camera = eye->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  Vector3 worldPosition2D;
  // The middle of the screen of a camera at x 9 falls on C. The distance passed is 0 and C is
  // still found, so it does not limit the pick in 2D.
  const int32_t count = functions.RaycastPickObjects(*camera, {camera->PixelWidth() / 2, camera->PixelHeight() / 2, 10},
                                                     kAll, 0, worldPosition2D);
  EXPECT_EQ(HitNames(functions, count), (Names{"C"}));
  // Unlike the 3D call, this one gives back the picked world point, with z set to 0.
  ExpectNear(worldPosition2D, {9, 0, 0}, "worldPosition2D");
}

TEST_F(PhysicFunctions2DTest, OverlapObjectsOnTheCircle) {
  // The circle spans x 3 to 7. B's centre is 1 away and A's is 2 away, while C begins at 8.5, out
  // of reach.
  const int32_t sorted = functions.OverlapObjects({5, 0, 3}, 2, kAll, true);
  EXPECT_EQ(OverlapNames(functions, sorted), (Names{"B", "A"}));
  const int32_t unsorted = functions.OverlapObjects({5, 0, 3}, 2, kAll, false);
  Names names = OverlapNames(functions, unsorted);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Names{"A", "B"}));
  PhysicFunctions2D small(1);
  // The larger circle covers all three boxes, but the buffer holds one.
  EXPECT_EQ(small.OverlapObjects({5, 0, 0}, 10, kAll, true), 1);
}

}  // namespace
}  // namespace Varkendel
