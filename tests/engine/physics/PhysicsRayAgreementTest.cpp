// The engine's ray queries against a brute force over the same static boxes (some turned) and
// spheres: the same collider at the same distance for every seeded random ray, before and after
// the physics steps that move resting objects around inside the broadphase.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

constexpr float kNoHit = std::numeric_limits<float>::infinity();
// Hits farther apart than this are different hits; a ray closer than this to grazing a shape
// may be seen as a hit or a miss.
constexpr float kGraze = 1e-3f;

struct Shape {
  Collider* collider = nullptr;
  bool sphere = false;
  Vector3 centre, half;  // half extents of a box
  Quaternion rotation = Quaternion::identity;
  float radius = 0;
};

// Along a unit direction: where the ray enters the shape, and how deep it passes (a ray with
// little depth only grazes it). kNoHit when it misses.
struct Crossing {
  float enter = kNoHit;
  float depth = 0;
};

Crossing Cross(const Shape& s, const Vector3& origin, const Vector3& direction) {
  Crossing c;
  // A box is crossed in its own frame, centred on it.
  const Quaternion toLocal = Quaternion::Inverse(s.rotation);
  const Vector3 o = s.sphere ? origin : toLocal * (origin - s.centre);
  const Vector3 d = s.sphere ? direction : toLocal * direction;
  if (s.sphere) {
    const Vector3 m = o - s.centre;
    const float b = Vector3::Dot(m, d);
    const float q = Vector3::Dot(m, m) - b * b;  // squared distance of the line from the centre
    const float r2 = s.radius * s.radius;
    if (q > r2) return c;
    const float h = std::sqrt(r2 - q);
    if (-b + h < 0) return c;
    c.enter = std::max(0.0f, -b - h);
    c.depth = s.radius - std::sqrt(std::max(0.0f, q));
    return c;
  }
  float enter = 0, exit = kNoHit, depth = kNoHit;
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = -s.half[axis], hi = s.half[axis];
    if (d[axis] == 0) {
      if (o[axis] < lo || o[axis] > hi) return c;
      depth = std::min(depth, std::min(o[axis] - lo, hi - o[axis]));
      continue;
    }
    float t0 = (lo - o[axis]) / d[axis], t1 = (hi - o[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  if (enter > exit) return c;
  c.enter = enter;
  c.depth = std::min(depth, exit - enter);
  return c;
}

struct Nearest {
  const Shape* shape = nullptr;
  float distance = kNoHit;
  bool graze = false;  // some shape within reach is only grazed: its hit or miss may go either way
};

Nearest BruteForce(const std::vector<Shape>& shapes, const Vector3& origin, const Vector3& direction, float reach) {
  const Vector3 d = direction.normalized();
  Nearest n;
  for (const Shape& s : shapes) {
    const Crossing c = Cross(s, origin, d);
    if (c.enter > reach + kGraze) continue;
    if (c.depth < kGraze || std::fabs(c.enter - reach) < kGraze) n.graze = true;
    if (c.enter <= reach && c.enter < n.distance) {
      n.distance = c.enter;
      n.shape = &s;
    }
  }
  return n;
}

class PhysicsRayAgreementTest : public ::testing::Test {
 protected:
  PhysicsRayAgreementTest() {
    std::mt19937 rng(20261228u);
    auto range = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    for (int i = 0; i < 400; ++i) {
      Shape s;
      s.centre = {range(-30, 30), range(-10, 10), range(-30, 30)};
      s.sphere = i % 3 == 0;
      GameObject* go = nullptr;
      if (s.sphere) {
        s.radius = range(0.2f, 2.0f);
        go = Engine::Test::MakeSphere(world, "Sphere", s.centre, s.radius);
      } else {
        const Vector3 size{range(0.2f, 4.0f), range(0.2f, 4.0f), range(0.2f, 4.0f)};
        s.half = size * 0.5f;
        go = Engine::Test::MakeBox(world, "Box", s.centre, size);
        if (i % 2 == 0) {
          s.rotation = Quaternion::Euler(range(0, 180), range(0, 180), range(0, 180));
          go->GetTransform().SetRotation(s.rotation);
        }
      }
      s.collider = go->GetComponent<Collider>();
      shapes.push_back(s);
    }
    physics = &world.Service<PhysicsWorld>();
    physics->SyncTransforms();
    for (int i = 0; i < 2000; ++i) {
      Vector3 origin;
      // Rays start outside every shape (from inside one, the two ways legitimately differ).
      for (int tries = 0; tries < 100; ++tries) {
        origin = {range(-35, 35), range(-12, 12), range(-35, 35)};
        if (!Inside(origin)) break;
      }
      if (Inside(origin)) continue;
      // Lengths other than one, so that each way's normalising is checked too.
      const Vector3 dir = Vector3{range(-1, 1), range(-1, 1), range(-1, 1)} * range(0.01f, 20.0f);
      if (dir.magnitude() < 1e-3f) continue;
      rays.push_back({origin, dir, range(1.0f, 80.0f)});
    }
  }

  bool Inside(const Vector3& p) const {
    for (const Shape& s : shapes) {
      const Vector3 q = Quaternion::Inverse(s.rotation) * (p - s.centre);
      if (s.sphere ? q.magnitude() <= s.radius + kGraze
                   : std::fabs(q.x) <= s.half.x + kGraze && std::fabs(q.y) <= s.half.y + kGraze &&
                         std::fabs(q.z) <= s.half.z + kGraze)
        return true;
    }
    return false;
  }

  struct TestRay {
    Vector3 origin, direction;
    float reach;
  };

  // Rays whose engine hit is not the brute force's; each mismatch is reported.
  int Mismatches(int& hits) {
    int bad = 0;
    hits = 0;
    std::array<RaycastHit, 64> all;
    for (size_t i = 0; i < rays.size(); ++i) {
      const TestRay& r = rays[i];
      const Nearest want = BruteForce(shapes, r.origin, r.direction, r.reach);
      RaycastHit hit;
      const bool got = physics->Raycast(r.origin, r.direction, hit, r.reach, LayerMasks::AllLayers);
      const size_t n = physics->RaycastNonAlloc(r.origin, r.direction, all, r.reach, LayerMasks::AllLayers);
      hits += want.shape ? 1 : 0;
      const auto agrees = [&](bool any, const RaycastHit& h) {
        if (!any) return !want.shape || want.graze;
        if (!want.shape) return want.graze;
        if (h.collider == want.shape->collider) return std::fabs(h.distance - want.distance) < kGraze;
        // Another collider: only at a tie, or where a graze decides it.
        return std::fabs(h.distance - want.distance) < kGraze || want.graze;
      };
      const bool ok = agrees(got, hit) && agrees(n > 0, all[0]);
      if (!ok) {
        ++bad;
        ADD_FAILURE() << "ray " << i << " from (" << r.origin.x << ", " << r.origin.y << ", " << r.origin.z
                      << ") along (" << r.direction.x << ", " << r.direction.y << ", " << r.direction.z << ") reach "
                      << r.reach << ": brute force " << (want.shape ? want.distance : -1.0f)
                      << (want.shape && want.shape->sphere ? " sphere" : " box") << ", Raycast "
                      << (got ? hit.distance : -1.0f) << ", RaycastNonAlloc " << (n > 0 ? all[0].distance : -1.0f);
      }
    }
    return bad;
  }

  World world;
  World::Scope scope{world};
  PhysicsWorld* physics = nullptr;
  std::vector<Shape> shapes;
  std::vector<TestRay> rays;
};

TEST_F(PhysicsRayAgreementTest, NearestHitMatchesBruteForceForEveryRay) {
  ASSERT_GT(rays.size(), 1500u);
  int hits = 0;
  EXPECT_EQ(Mismatches(hits), 0);
  // The scene is dense enough that a good share of rays hit something, and not all do.
  EXPECT_GT(hits, static_cast<int>(rays.size() / 5));
  EXPECT_LT(hits, static_cast<int>(rays.size()));
}

TEST_F(PhysicsRayAgreementTest, StillMatchesAfterStepsMoveObjectsWithinTheBroadphase) {
  for (int step = 0; step < 4; ++step) physics->Simulate(0.02f);
  int hits = 0;
  EXPECT_EQ(Mismatches(hits), 0);
}

TEST_F(PhysicsRayAgreementTest, ObjectsAddedAfterABulkAreStillHit) {
  for (int step = 0; step < 3; ++step) physics->Simulate(0.02f);
  GameObject* late = Engine::Test::MakeBox(world, "Late", {100, 0, 0}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({90, 0, 0}, {3, 0, 0}, hit, 20, LayerMasks::AllLayers));
  EXPECT_EQ(hit.GetGameObject(), late);
  EXPECT_NEAR(hit.distance, 9, 1e-3f);
  physics->Simulate(0.02f);
  ASSERT_TRUE(physics->Raycast({90, 0, 0}, {1, 0, 0}, hit, 20, LayerMasks::AllLayers));
  EXPECT_EQ(hit.GetGameObject(), late);
}

}  // namespace
}  // namespace Engine
