// The shipped nav-mesh monster in a real session: the dedicated LAN host plays the Meadow map, whose
// scene bakes its one-tile mesh from the ground, and the wolves its den spawns walk that mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/LanHostServer.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/storage/TempFolder.h"
#include "entities/monster/MonsterActivityComponent.h"
#include "entities/monster/MonsterCharacterEntity.h"
#include "entities/movers/NavMeshEntityMovement.h"

namespace {

using GameAssets::Scripts::Data::LanHostServer;
using GameAssets::Scripts::Data::LanHostSettings;

// The host's wolves on the nav-mesh mover, once spawned.
std::vector<Varkendel::MonsterCharacterEntity*> NavWolves(Engine::World& world) {
  std::vector<Varkendel::MonsterCharacterEntity*> wolves;
  for (auto* mover : world.FindObjectsOfType<Varkendel::NavMeshEntityMovement>())
    if (auto* wolf = mover->GetGameObject().GetComponent<Varkendel::MonsterCharacterEntity>())
      if (wolf->ObjectId() != 0) wolves.push_back(wolf);
  return wolves;
}

TEST(NavMeshContentTest, TheMeadowBakesItsMeshAndItsDensWolvesWalkIt) {
  TempFolder data;
  LanHostSettings settings;
  settings.contentDir = Engine::BuildContentDir();
  settings.dataDir = data.Path().string();
  settings.port = 0;
  settings.discovery = false;
  settings.bindAddress = "127.0.0.1";
  settings.map = "Meadow";
  LanHostServer host(settings);
  ASSERT_TRUE(host.Start());
  Engine::World& world = host.World();
  Engine::World::Scope scope(world);
  std::vector<Varkendel::MonsterCharacterEntity*> wolves;
  for (int frame = 0; frame < 600 && wolves.size() < 2; ++frame) {
    host.Step();
    wolves = NavWolves(world);
  }
  ASSERT_TRUE(world.Service<Engine::NavMeshWorld>().IsBaked());
  ASSERT_EQ(wolves.size(), 2u) << "the den keeps two";

  Varkendel::MonsterCharacterEntity& wolf = *wolves.front();
  const auto* agent = wolf.GetGameObject().GetComponent<Engine::NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(agent->IsOnNavMesh());
  const Engine::Vector3 start = wolf.GetTransform().Position();
  EXPECT_NEAR(start.y, 0, 0.3f) << "placed on the mesh over the ground";
  // Sent across the meadow (its own wandering held, so that only the order moves it), it walks
  // there over the mesh.
  wolf.GetGameObject().GetComponent<Varkendel::MonsterActivityComponent>()->SetEnabled(false);
  const Engine::Vector3 target{-8, 0, -4};
  wolf.PointClickMovement(start, target);
  float nearest = Engine::Vector3::Distance(start, target);
  for (int frame = 0; frame < 900; ++frame) {
    host.Step();
    nearest = std::min(nearest, Engine::Vector3::Distance(wolf.GetTransform().Position(), target));
  }
  EXPECT_LT(nearest, 0.5f) << "from " << start.x << ", " << start.z;
  host.Stop();
}

}  // namespace
