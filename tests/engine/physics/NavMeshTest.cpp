#include <gtest/gtest.h>

#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/PhysicsTestScene.h"

namespace Engine {
namespace {

using Test::MakeBox;

// A 20 x 20 floor with a wall across the middle (x -0.5..0.5, z -5..5) and a box on a layer the
// bake leaves out.
class NavMeshTest : public ::testing::Test {
 protected:
  NavMeshTest() {
    MakeBox(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    MakeBox(world, "Wall", {0, 1, 0}, {1, 2, 10});
    MakeBox(world, "Decoration", {6, 1, 6}, {2, 2, 2}, 12);
    NavMeshBuildSettings settings;
    settings.layerMask = ~LayerMasks::Of(12);
    baked = world.Service<NavMeshWorld>().Bake(settings);
  }

  World world;
  World::Scope scope{world};
  bool baked = false;
};

TEST_F(NavMeshTest, SamplesTheNearestWalkablePoint) {
  ASSERT_TRUE(baked);
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({2, 3, 2}, hit, 5));
  EXPECT_NEAR(hit.position.x, 2, 0.2f);
  EXPECT_NEAR(hit.position.y, 0, 0.2f);
  EXPECT_NEAR(hit.position.z, 2, 0.2f);
  // Inside the wall: the nearest walkable point is beside it, a radius off.
  ASSERT_TRUE(NavMesh::SamplePosition({0.2f, 0, 0}, hit, 3));
  EXPECT_GE(std::fabs(hit.position.x), 0.9f);
  EXPECT_FALSE(NavMesh::SamplePosition({50, 0, 50}, hit, 1));
  // The left-out box does not cut the mesh.
  EXPECT_TRUE(NavMesh::SamplePosition({6, 0, 6}, hit, 0.3f));
}

TEST_F(NavMeshTest, AgentWalksAroundTheWallToItsDestination) {
  ASSERT_TRUE(baked);
  GameObject* go = GameObject::Create(world, "Walker");
  go->GetTransform().SetPosition({-4, 0, 0});
  auto* agent = go->AddComponent<NavMeshAgent>();
  agent->speed = 4;
  ASSERT_TRUE(agent->IsOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({4, 0, 0}));
  EXPECT_FALSE(agent->PathPending());
  EXPECT_TRUE(agent->HasPath());
  EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
  EXPECT_GE(agent->PathCorners().size(), 3u);  // it has to turn round an end of the wall
  const float planned = agent->RemainingDistance();
  EXPECT_GT(planned, 8 + 2);  // longer than the straight line through the wall

  bool crossedWall = false;
  float lastRemaining = planned;
  bool monotonic = true;
  for (int i = 0; i < 600 && agent->HasPath(); ++i) {
    world.Step(0.05f);
    const Vector3 p = go->GetTransform().Position();
    if (std::fabs(p.x) < 0.5f && std::fabs(p.z) < 5) crossedWall = true;
    const float r = agent->RemainingDistance();
    if (agent->HasPath() && r > lastRemaining + 1e-3f) monotonic = false;
    lastRemaining = r;
  }
  EXPECT_FALSE(agent->HasPath());
  EXPECT_FALSE(crossedWall);
  EXPECT_TRUE(monotonic);
  EXPECT_LT(Vector3::Distance(go->GetTransform().Position(), {4, 0, 0}), 0.2f);
  EXPECT_EQ(agent->Velocity(), Vector3::zero);
}

TEST_F(NavMeshTest, StoppingDistanceStopWarpAndOffMesh) {
  ASSERT_TRUE(baked);
  GameObject* go = GameObject::Create(world, "Walker");
  go->GetTransform().SetPosition({-4, 0, -8});
  auto* agent = go->AddComponent<NavMeshAgent>();
  agent->stoppingDistance = 1;
  ASSERT_TRUE(agent->SetDestination({-4, 0, -2}));
  world.StepFrames(200, 0.05f);
  EXPECT_NEAR(agent->RemainingDistance(), 1, 0.1f);
  EXPECT_NEAR(go->GetTransform().Position().z, -3, 0.1f);

  ASSERT_TRUE(agent->SetDestination({-4, 0, 8}));
  agent->Stop();
  const Vector3 held = go->GetTransform().Position();
  world.StepFrames(20, 0.05f);
  EXPECT_EQ(go->GetTransform().Position(), held);
  agent->Resume();
  world.StepFrames(5, 0.05f);
  EXPECT_GT(go->GetTransform().Position().z, held.z);

  EXPECT_TRUE(agent->Warp({7, 0, -7}));
  EXPECT_FALSE(agent->HasPath());
  EXPECT_NEAR(go->GetTransform().Position().x, 7, 0.2f);
  EXPECT_FALSE(agent->Warp({70, 0, 70}));

  GameObject* lost = GameObject::Create(world, "Lost");
  lost->GetTransform().SetPosition({40, 0, 40});
  auto* stray = lost->AddComponent<NavMeshAgent>();
  EXPECT_FALSE(stray->IsOnNavMesh());
  EXPECT_FALSE(stray->SetDestination({0, 0, 0}));
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// An agent its object was carried off the mesh by something else (a teleport, a received pose)
// knows at the next frame that it is off, and is not pulled back; carried back on, it is on again.
TEST_F(NavMeshTest, AgentMovedByOthersAsksAgainWhetherItIsOnTheMesh) {
  ASSERT_TRUE(baked);
  GameObject* go = GameObject::Create(world, "Carried");
  go->GetTransform().SetPosition({-4, 0, 4});
  auto* agent = go->AddComponent<NavMeshAgent>();
  ASSERT_TRUE(agent->IsOnNavMesh());
  go->GetTransform().SetPosition({60, 0, 60});
  world.Step(0.05f);
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_EQ(go->GetTransform().Position(), (Vector3{60, 0, 60})) << "left where it was put";
  EXPECT_FALSE(agent->SetDestination({4, 0, 4}));
  go->GetTransform().SetPosition({-4, 0, -4});
  world.Step(0.05f);
  EXPECT_TRUE(agent->IsOnNavMesh());
  EXPECT_TRUE(agent->SetDestination({-6, 0, -6}));
}

}  // namespace
}  // namespace Engine
