/*
 * Runs small physics worlds to check that a SafeArea marks entities that enter its trigger and
 * unmarks them on leaving, and that GameArea picks the right points and rotations. In the first
 * part a walker glides through trigger volumes under World::Step, and IsInSafeArea is read between
 * steps. The second part needs no motion: it scripts the random draws, so an area's position and
 * rotation can be compared with worked numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SpawnAreaTestObjects.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/GameArea.h"
#include "definitions/world/SafeArea.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace Varkendel::SpawnTest {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class SafeAreaTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};

  GameObject* MakeSafeArea(const std::string& name, const Vector3& centre, const Vector3& size) {
    GameObject* go = GameObject::Create(world, name);
    go->GetTransform().SetPosition(centre);
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    go->AddComponent<SafeArea>();
    return go;
  }

  // An entity gliding along x without gravity.
  TestMonster* MakeWalker(const Vector3& at, float speed) {
    GameObject* go = GameObject::Create(world, "Walker");
    go->GetTransform().SetPosition(at);
    go->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
    auto* body = go->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({speed, 0, 0});
    return go->AddComponent<TestMonster>();
  }

  // Steps until the walker passes x (at most 10 s).
  void StepTo(TestMonster* walker, float x) {
    // At a speed of 5 a step covers 0.1 units. The cap ends the loop for a walker that never
    // arrives; the caller's expectations then have to notice.
    for (int32_t i = 0; i < 500 && walker->GetTransform().Position().x < x; ++i) world.Step(0.02f);
  }
};

TEST_F(SafeAreaTest, TheVolumeMovesToTheLayerRaysSkip) {
  GameObject* area = MakeSafeArea("Camp", {0, 0, 0}, {2, 2, 2});
  // No step has run, so the layer must already be set when the component is added.
  EXPECT_EQ(area->Layer(), 2);
}

TEST_F(SafeAreaTest, EnteringAndLeavingMarksTheEntity) {
  MakeSafeArea("Camp", {0, 0, 0}, {4, 4, 4});
  TestMonster* walker = MakeWalker({-5, 0, 0}, 5);
  world.Step(0.02f);
  EXPECT_FALSE(walker->IsInSafeArea());
  StepTo(walker, 0);
  EXPECT_TRUE(walker->IsInSafeArea());
  // The box ends at x = 2 and the sphere's radius is 0.25, so at 4 the two no longer touch.
  StepTo(walker, 4);
  EXPECT_FALSE(walker->IsInSafeArea());
}

TEST_F(SafeAreaTest, LeavingOneOfTwoOverlappingAreasClearsTheMark) {
  MakeSafeArea("West", {0, 0, 0}, {4, 4, 4});  // x in [-2, 2]
  MakeSafeArea("East", {3, 0, 0}, {4, 4, 4});  // x in [1, 5]
  TestMonster* walker = MakeWalker({-5, 0, 0}, 5);
  StepTo(walker, 1.5f);
  EXPECT_TRUE(walker->IsInSafeArea());
  // Out of West, still inside East: the last event wins.
  StepTo(walker, 3);
  // East was entered near x = 1 and sends no second enter event, so nothing sets the mark again
  // after West clears it.
  EXPECT_FALSE(walker->IsInSafeArea());
}

TEST_F(SafeAreaTest, ObjectsWithoutAnEntityAreIgnored) {
  MakeSafeArea("Camp", {0, 0, 0}, {4, 4, 4});
  GameObject* ball = GameObject::Create(world, "Ball");
  ball->GetTransform().SetPosition({-5, 0, 0});
  ball->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
  auto* body = ball->AddComponent<Engine::Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity({5, 0, 0});
  world.StepSeconds(2, 0.02f);
  EXPECT_GT(ball->GetTransform().Position().x, 4.0f);
}

TEST_F(SafeAreaTest, TwoDimensionalTriggersMarkToo) {
  GameObject* area = GameObject::Create(world, "Camp2D");
  auto* box = area->AddComponent<Engine::BoxCollider2D>();
  box->SetIsTrigger(true);
  area->AddComponent<SafeArea>();
  GameObject* go = GameObject::Create(world, "Walker2D");
  go->GetTransform().SetPosition({-3, 0, 0});
  go->AddComponent<Engine::CircleCollider2D>();
  auto* body = go->AddComponent<Engine::Rigidbody2D>();
  body->SetGravityScale(0);
  body->SetVelocity({5, 0});
  auto* walker = go->AddComponent<TestMonster>();
  bool wasInside = false;
  // The flag is gathered over the whole crossing because the collider sizes are left at their
  // defaults. Going from -3 to 3 takes about 60 steps, below the cap of 100.
  for (int32_t i = 0; i < 100 && go->GetTransform().Position().x < 3; ++i) {
    world.Step(0.02f);
    wasInside = wasInside || walker->IsInSafeArea();
  }
  EXPECT_TRUE(wasInside);
  EXPECT_FALSE(walker->IsInSafeArea());
}

// Where an area picks its points, in both world dimensions and both shapes.
TEST(GameAreaTest, RandomPositionsAndRotations) {
  struct Case {
    const char* what;
    DimensionType dimension;
    GameAreaType shape;
    bool ground;
    Vector3 expected;
  };
  // Area at (10, 5, 20); draws t = 0.75 and 0.25 (Range(a, b) = a + (b - a) t).
  const Case cases[] = {
      {"3D radius on ground",
       DimensionType::Dimension3D,
       GameAreaType::Radius,
       true,
       {10 + 0.5f * 4, 0, 20 - 0.5f * 4}},
      {"3D radius, no ground", DimensionType::Dimension3D, GameAreaType::Radius, false, {12, 8, 18}},
      {"3D square on ground",
       DimensionType::Dimension3D,
       GameAreaType::Square,
       true,
       {10 + 0.25f * 6, 0, 20 - 0.25f * 8}},
      {"2D radius", DimensionType::Dimension2D, GameAreaType::Radius, false, {12, 3, 20}},
      {"2D square", DimensionType::Dimension2D, GameAreaType::Square, false, {11.5f, 3, 20}},
  };
  // With t = 0.75 the radius cases give x = 10 + (-4 + 8 * 0.75) = 12, and t = 0.25 gives an
  // offset of -2, so z = 18 in 3D. In 2D the second draw moves y instead: 5 - 2 = 3, and z stays
  // 20.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::World world;
    Engine::World::Scope scope(world);
    auto random = std::make_unique<Engine::ScriptedRandom>(std::vector<float>{0.75f, 0.25f});
    random->PushInts({90});
    // SetRandom takes ownership, so this raw pointer is kept to read the draws later; it relies on
    // the world keeping the generator.
    Engine::ScriptedRandom* draws = random.get();
    world.SetRandom(std::move(random));
    GameObject::Create(world, "GameInstance")->AddComponent<GameInstance>()->dimensionType = c.dimension;
    if (c.ground) {
      GameObject* ground = GameObject::Create(world, "Ground");
      // A box of height 1 centred at -0.5 has its top at y = 0, the height expected on ground.
      ground->GetTransform().SetPosition({0, -0.5f, 0});
      ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
      world.Step(0.02f);
    }
    GameObject* go = GameObject::Create(world, "Area");
    go->GetTransform().SetPosition({10, 5, 20});
    auto* area = go->AddComponent<GameArea>();
    area->type = c.shape;
    // The sizes of both shapes are set in each case, so using the wrong one shows in x: 12 for the
    // radius, 11.5 for the square.
    area->randomRadius = 4;
    area->squareSizeX = 6;
    area->squareSizeZ = 8;
    const Vector3 p = area->GetRandomPosition();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    const Engine::Quaternion r = area->GetRandomRotation();
    if (c.dimension == DimensionType::Dimension2D) {
      EXPECT_EQ(r, Engine::Quaternion::identity);
      EXPECT_EQ(draws->Draws().size(), 2u) << "no rotation draw in 2D";
    } else {
      // q and -q are the same rotation, so the absolute dot product is compared with 1. The 90
      // degrees come from the scripted integer draw.
      EXPECT_NEAR(std::abs(Engine::Quaternion::Dot(r, Engine::Quaternion::Euler(0, 90, 0))), 1, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace Varkendel::SpawnTest
