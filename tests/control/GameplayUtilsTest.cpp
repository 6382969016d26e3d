/*
 * Checks the geometry and input helpers of GameplayUtils, mostly through tables of cases whose
 * label is printed when a row fails. The pure functions run as plain tests, while those that
 * depend on the 2D or 3D setting or on the target layers use a fixture with its own world and
 * settings. These tests change the settings between calls and expect the next call to follow them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/physics/GameplayUtils.h"
#include "base/physics/IGameplaySettings.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Camera.h"

namespace Varkendel {
namespace {

using Engine::Bounds;
using Engine::Vector2;
using Engine::Vector3;

// Absorbs the rounding of normalised and rotated vectors.
constexpr float kEps = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kEps) << what;
  EXPECT_NEAR(actual.y, expected.y, kEps) << what;
  EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

// Settings with public fields, so that a test can switch the dimension or the mask between two
// calls.
class FixedSettings : public IGameplaySettings {
 public:
  bool dimension2D = false;
  int32_t targetMask = Engine::LayerMasks::AllLayers;
  bool IsDimension2D() const override { return dimension2D; }
  int32_t GetTargetLayerMask() const override { return targetMask; }
  int32_t CharacterLayer() const override { return 0; }
};

// The order of the members matters: the world exists before the scope that refers to it and is
// destroyed after it. The destructor's body runs before any member goes, so the settings are
// unregistered while both they and the world are alive.
class GameplayUtilsTest : public ::testing::Test {
 protected:
  GameplayUtilsTest() { world.RegisterSingle<IGameplaySettings>(&settings); }
  ~GameplayUtilsTest() override { world.UnregisterSingle<IGameplaySettings>(&settings); }

  Engine::World world;
  Engine::World::Scope scope{world};
  FixedSettings settings;
};

TEST(GameplayUtils, ClampPosition) {
  struct Case {
    const char* what;
    Vector3 center, position;
    float distance;
    Vector3 expected;
  };
  // A position beyond the limit keeps its direction from the centre: (1, 1, 11) lies 10 from (1,
  // 1, 1) and is pulled in to 4, giving z = 5, and (6, 8, 0) has length 10 and is halved to fit 5.
  const Case cases[] = {
      {"inside", {1, 0, 0}, {2, 0, 0}, 3, {2, 0, 0}},
      {"exactly at the distance", {0, 0, 0}, {0, 3, 4}, 5, {0, 3, 4}},
      {"beyond: pulled in toward it", {1, 1, 1}, {1, 1, 11}, 4, {1, 1, 5}},
      {"diagonal", {0, 0, 0}, {6, 8, 0}, 5, {3, 4, 0}},
      {"at the centre", {2, 2, 2}, {2, 2, 2}, 0, {2, 2, 2}},
      {"zero distance", {0, 0, 0}, {3, 0, 0}, 0, {0, 0, 0}},
      {"negative distance counts as zero", {0, 0, 0}, {3, 0, 0}, -2, {0, 0, 0}},
  };
  for (const Case& c : cases)
    ExpectNear(GameplayUtils::ClampPosition(c.center, c.position, c.distance), c.expected, c.what);
  // Exactly at the distance the input comes back as it is, not recomputed.
  const Vector3 onEdge{0.1f, 0.2f, 0.3f};
  // Compared exactly, since a tolerance would also accept a recomputed vector.
  EXPECT_EQ(GameplayUtils::ClampPosition({}, onEdge, onEdge.magnitude()), onEdge);
}

// Each of the eight facings covers 45 degrees centred on its axis or diagonal, and the length
// plays no part: (0.001, 0) is still Right. The zero vector has no angle and counts as Down.
TEST(GameplayUtils, DirectionTypeOfEveryFacing) {
  struct Case {
    Vector2 direction;
    DirectionType2D expected;
  };
  const Case cases[] = {
      {{0, 0}, DirectionType2D::Down},       {{0, -1}, DirectionType2D::Down},
      {{0, 1}, DirectionType2D::Up},         {{-1, 0}, DirectionType2D::Left},
      {{1, 0}, DirectionType2D::Right},      {{-1, -1}, DirectionType2D::DownLeft},
      {{1, -1}, DirectionType2D::DownRight}, {{-1, 1}, DirectionType2D::UpLeft},
      {{1, 1}, DirectionType2D::UpRight},    {{0.3f, 5}, DirectionType2D::Up},  // within 22.5 degrees of up
      {{5, 0.3f}, DirectionType2D::Right},   {{5, -0.3f}, DirectionType2D::Right},
      {{1, 0.5f}, DirectionType2D::UpRight},  // 26.6 degrees: past the straight sector
      {{-0.01f, -3}, DirectionType2D::Down}, {{0.001f, 0}, DirectionType2D::Right},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameplayUtils::GetDirectionTypeByVector2(c.direction), c.expected)
        << c.direction.x << ", " << c.direction.y;
  // The diagonals are the sums of their sides.
  EXPECT_EQ(static_cast<int>(DirectionType2D::DownLeft), 5);
  // Down 1, Up 2, Left 4 and Right 8 fit all four sums, so each diagonal is also the bitwise
  // combination of its two sides.
  EXPECT_EQ(static_cast<int>(DirectionType2D::DownRight), 9);
  EXPECT_EQ(static_cast<int>(DirectionType2D::UpLeft), 6);
  EXPECT_EQ(static_cast<int>(DirectionType2D::UpRight), 10);
}

TEST(GameplayUtils, BoundsDistanceBothForms) {
  const Bounds unit({0, 0, 0}, {2, 2, 2});  // -1..1
  struct BoxCase {
    const char* what;
    Bounds other;
    float expected;
  };
  // In the overlapping case the other box spans 0.5 to 2.5 along x. The point of the unit box
  // nearest its centre is x = 1, the point of the other box nearest the origin is x = 0.5, and 0.5
  // lies between them.
  const BoxCase boxes[] = {
      {"apart along x", Bounds({5, 0, 0}, {2, 2, 2}), 3},  // faces at 1 and 4
      // Measured between the points nearest each other's centre, so an overlap still counts.
      {"overlapping", Bounds({1.5f, 0, 0}, {2, 2, 2}), 0.5f},
      {"touching", Bounds({2, 0, 0}, {2, 2, 2}), 0},
      {"apart on a diagonal", Bounds({4, 5, 0}, {2, 2, 2}), std::sqrt(13.0f)},  // (1,1,0) to (3,4,0)
      {"one inside the other", Bounds({0, 0, 0}, {0.5f, 0.5f, 0.5f}), 0},
  };
  for (const BoxCase& c : boxes) {
    EXPECT_NEAR(GameplayUtils::BoundsDistance(unit, c.other), c.expected, kEps) << c.what;
    // The result must not depend on the order of the arguments.
    EXPECT_NEAR(GameplayUtils::BoundsDistance(c.other, unit), c.expected, kEps) << c.what << " (swapped)";
  }
  struct PointCase {
    const char* what;
    Vector3 point;
    float expected;
  };
  // For the corner case the nearest point of the box is (1, 1, 1), which leaves a gap of (3, 4, 0)
  // and so a distance of 5.
  const PointCase points[] = {
      {"inside", {0.5f, 0.5f, 0}, 0},
      {"on a face", {1, 0, 0}, 0},
      {"beside a face", {4, 0, 0}, 3},
      {"off a corner", {4, 5, 1}, 5},
  };
  for (const PointCase& c : points)
    EXPECT_NEAR(GameplayUtils::BoundsDistance(unit, c.point), c.expected, kEps) << c.what;
}

TEST_F(GameplayUtilsTest, DirectionByAxes) {
  Engine::GameObject* eye = Engine::GameObject::Create(world, "Eye");
  Engine::Transform& camera = eye->GetTransform();
  struct Case {
    const char* what;
    bool dimension2D;
    Vector3 euler;  // camera rotation
    float x, y;
    Vector3 expected;
  };
  // Each part of (1, 1) scaled to length 1, about 0.707.
  const float d = 1 / std::sqrt(2.0f);
  // In 3D the camera's axes are flattened onto the ground. A tilt of 30 degrees shortens the
  // flattened forward axis, yet the expected length is 1, so it has to be scaled back up. Looking
  // straight down leaves no forward part at all, so y adds nothing. The 2D row has a turned camera
  // and a y of -2 to show that neither rotation nor normalising is applied.
  const Case cases[] = {
      {"2D passes the axes", true, {0, 90, 0}, 0.5f, -2, {0.5f, -2, 0}},
      {"level camera", false, {0, 0, 0}, 0.5f, 0.25f, {0.5f, 0, 0.25f}},
      {"tilted camera is flattened", false, {30, 0, 0}, 0, 1, {0, 0, 1}},
      {"turned camera", false, {0, 90, 0}, 0, 1, {1, 0, 0}},
      {"longer than 1 is normalised", false, {0, 0, 0}, 1, 1, {d, 0, d}},
      {"straight down: only x moves", false, {90, 0, 0}, 1, 1, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    settings.dimension2D = c.dimension2D;
    camera.SetRotation(Engine::Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
    ExpectNear(GameplayUtils::GetDirectionByAxes(&camera, c.x, c.y), c.expected, c.what);
  }
  // The missing camera is checked in 3D, where the direction depends on it.
  settings.dimension2D = false;
  ExpectNear(GameplayUtils::GetDirectionByAxes(nullptr, 1, 1), {0, 0, 0}, "no camera");
}

TEST_F(GameplayUtilsTest, LocalBoundsFromTheMapsCollider) {
  Engine::GameObject* body = Engine::GameObject::Create(world, "Body");
  // Placed away from the origin so that bounds in world space would fail: their 3D centre would be
  // (10, 3, -3) instead of (0, 1, 0).
  body->GetTransform().SetPosition({10, 2, -3});
  auto* box = body->AddComponent<Engine::BoxCollider>();
  box->SetSize({2, 4, 6});
  box->SetCenter({0, 1, 0});
  // Both kinds of collider sit on the same body with different centres, so the result shows which
  // one the setting picked.
  auto* box2D = body->AddComponent<Engine::BoxCollider2D>();
  box2D->SetOffset({0.5f, 0});
  world.Step(0.02f);

  settings.dimension2D = false;
  const Bounds bounds3D = GameplayUtils::MakeLocalBoundsByCollider(body->GetTransform());
  ExpectNear(bounds3D.center, {0, 1, 0}, "3D centre");
  ExpectNear(bounds3D.size(), {2, 4, 6}, "3D size");

  settings.dimension2D = true;
  const Bounds bounds2D = GameplayUtils::MakeLocalBoundsByCollider(body->GetTransform());
  EXPECT_NEAR(bounds2D.center.x, 0.5f, kEps);
  EXPECT_NEAR(bounds2D.center.y, 0, kEps);
  // No size was set on the 2D box, so the expected value is taken from the collider itself.
  EXPECT_NEAR(bounds2D.size().x, box2D->GetBounds().size().x, kEps);

  // Without a collider the bounds are empty and centred on zero, even though the object stands at
  // (4, 4, 4).
  Engine::GameObject* bare = Engine::GameObject::Create(world, "Bare");
  bare->GetTransform().SetPosition({4, 4, 4});
  const Bounds none = GameplayUtils::MakeLocalBoundsByCollider(bare->GetTransform());
  ExpectNear(none.center, {0, 0, 0}, "no collider centre");
  ExpectNear(none.size(), {0, 0, 0}, "no collider size");
}

TEST_F(GameplayUtilsTest, CursorWorldPositionHitsTheTargetLayersOrFallsBack) {
  Engine::GameObject* ground = Engine::GameObject::Create(world, "Ground");
  ground->SetLayer(8);
  ground->GetTransform().SetPosition({0, -0.5f, 0});
  // A height of 1 around y = -0.5 puts the top face at y = 0, where the ray is expected to land.
  ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
  Engine::GameObject* eye = Engine::GameObject::Create(world, "Eye");
  eye->GetTransform().SetPosition({0, 10, 0});
  eye->GetTransform().SetRotation(Engine::Quaternion::Euler(90, 0, 0));  // looking down
  auto* camera = eye->AddComponent<Engine::Camera>();
  world.Step(0.02f);
  // The middle of the screen, so the ray runs straight down; z is the depth used by the fallback,
  // and 3 below a camera at height 10 gives y = 7.
  const Vector3 cursor{camera->PixelWidth() / 2, camera->PixelHeight() / 2, 3};

  settings.targetMask = Engine::LayerMasks::Of(8);
  ExpectNear(GameplayUtils::CursorWorldPosition(*camera, cursor, 50), {0, 0, 0}, "hit on the ground");
  const Vector3 fallback = camera->ScreenToWorldPoint(cursor);
  ExpectNear(fallback, {0, 7, 0}, "screen-to-world at depth 3");
  // A ray of 5 from height 10 ends at y = 5, above the ground.
  ExpectNear(GameplayUtils::CursorWorldPosition(*camera, cursor, 5), fallback, "too short a ray");
  settings.targetMask = Engine::LayerMasks::Of(9);
  ExpectNear(GameplayUtils::CursorWorldPosition(*camera, cursor, 50), fallback, "ground not a target");
  // The mask that hit before is restored, so only the switch to 2D can cause the fallback.
  settings.targetMask = Engine::LayerMasks::Of(8);
  settings.dimension2D = true;
  ExpectNear(GameplayUtils::CursorWorldPosition(*camera, cursor, 50), fallback, "2D never casts");
}

}  // namespace
}  // namespace Varkendel
