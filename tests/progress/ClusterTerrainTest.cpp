#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "systems/openworld/ClusterTerrain.h"

namespace GameAssets::Scripts::Managers {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using nlohmann::json;

// The ground object of a shipped cluster scene, as the content gives it.
struct ShippedGround {
  Vector3 position;
  int32_t samples = 0;
  Vector3 size;
  std::vector<float> heights;
};

ShippedGround Ground(const std::string& cluster) {
  std::ifstream in(std::filesystem::path(Engine::BuildContentDir()) / "world/terrain" /
                   ("Terrain_" + cluster + ".json"));
  const json scene = json::parse(in);
  ShippedGround g;
  for (const json& child : scene["objects"][0]["children"]) {
    if (child.value("name", "") != "Ground") continue;
    const auto p = child["position"].get<std::vector<float>>();
    g.position = {p[0], p[1], p[2]};
    for (const json& c : child["components"])
      if (c.value("type", "") == "ClusterTerrain") {
        g.samples = c["samples"];
        const auto s = c["size"].get<std::vector<float>>();
        g.size = {s[0], s[1], s[2]};
        g.heights = c["heights"].get<std::vector<float>>();
      }
  }
  return g;
}

struct TerrainWorld {
  static constexpr float kFrame = 1.0f / 50.0f;
  Engine::World world;
  Engine::World::Scope scope{world};

  ClusterTerrain& Make(const ShippedGround& g) {
    GameObject* go = GameObject::Create(world, "Ground");
    go->GetTransform().SetPosition(g.position);
    go->SetActive(false);  // the fields are in before it wakes, as content gives them
    auto* terrain = go->AddComponent<ClusterTerrain>();
    terrain->samples = g.samples;
    terrain->size = g.size;
    terrain->heights = g.heights;
    go->SetActive(true);
    world.Step(kFrame);
    return *terrain;
  }
  // A ball of radius 0.5 dropped from 3 m above the ground at `x, z`; its height after 3 s.
  float Drop(float x, float z, float surface) {
    GameObject* ball = GameObject::Create(world, "Ball");
    ball->GetTransform().SetPosition({x, surface + 3.5f, z});
    ball->AddComponent<Engine::Rigidbody>();
    ball->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    world.StepSeconds(3.0f, kFrame);
    return ball->GetTransform().Position().y;
  }
};

// Each shipped cluster stands things on its own heights: a ball dropped on the flat by the
// start and on the cluster's highest hill comes to rest on the surface, neither through it nor
// above it, and the collider's surface is the content's height at every sample.
TEST(ClusterTerrainTest, EachShippedClusterStandsABallOnItsHeights) {
  for (const char* cluster : {"0_0", "1_0", "0_1", "1_1"}) {
    SCOPED_TRACE(cluster);
    const ShippedGround g = Ground(cluster);
    ASSERT_GE(g.samples, 2);
    TerrainWorld w;
    ClusterTerrain& terrain = w.Make(g);
    const auto* collider = terrain.GetComponent<Engine::TerrainCollider>();
    ASSERT_TRUE(collider);
    const float cell = g.size.x / static_cast<float>(g.samples - 1);
    for (int32_t z = 0; z < g.samples; z += 8)
      for (int32_t x = 0; x < g.samples; x += 8)
        ASSERT_NEAR(collider->SampleHeight(g.position + Vector3{x * cell, 0, z * cell}),
                    g.heights[static_cast<size_t>(z * g.samples + x)], 1e-3f);
    const auto top = std::max_element(g.heights.begin(), g.heights.end()) - g.heights.begin();
    const Vector3 hill =
        g.position + Vector3{static_cast<float>(top % g.samples) * cell, 0, static_cast<float>(top / g.samples) * cell};
    const Vector3 centre = g.position + Vector3{g.size.x / 2 + 20, 0, g.size.z / 2 + 20};
    for (const Vector3& at : {centre, hill}) {
      const float surface = collider->SampleHeight(at);
      EXPECT_NEAR(w.Drop(at.x, at.z, surface), surface + 0.5f, 0.15f) << "at " << at.x << ", " << at.z;
    }
  }
}

// The clusters meet without a step, the first one's play area is flat at 0 (the start, the race
// locations, the stations) and there are hills beyond it.
TEST(ClusterTerrainTest, ShippedClustersMeetAndKeepThePlayAreaFlat) {
  const ShippedGround a = Ground("0_0"), right = Ground("1_0"), up = Ground("0_1");
  const int32_t n = a.samples;
  ASSERT_EQ(right.samples, n);
  ASSERT_EQ(up.samples, n);
  for (int32_t i = 0; i < n; ++i) {
    EXPECT_FLOAT_EQ(a.heights[static_cast<size_t>(i * n + n - 1)], right.heights[static_cast<size_t>(i * n)]) << i;
    EXPECT_FLOAT_EQ(a.heights[static_cast<size_t>((n - 1) * n + i)], up.heights[static_cast<size_t>(i)]) << i;
  }
  TerrainWorld w;
  const auto* ground = w.Make(a).GetComponent<Engine::TerrainCollider>();
  ASSERT_TRUE(ground);
  for (const Vector3& place : {Vector3{0, 0, 0}, Vector3{200, 0, 0}, Vector3{-250, 0, -200}, Vector3{-80, 0, -410},
                               Vector3{120, 0, 340}, Vector3{-300, 0, 120}})
    EXPECT_FLOAT_EQ(ground->SampleHeight(place), 0.0f) << place.x << ", " << place.z;
  EXPECT_GT(*std::max_element(a.heights.begin(), a.heights.end()), 10.0f);
}

// Height data that is no field gives no ground and says why, instead of a collider of garbage.
TEST(ClusterTerrainTest, HeightDataThatIsNoFieldGivesNoGround) {
  struct Case {
    const char* what;
    int32_t samples;
    Vector3 size;
    std::vector<float> heights;
  };
  const Case cases[] = {
      {"too few heights", 3, {10, 0, 10}, {0, 0, 0, 0}},
      {"one sample", 1, {10, 0, 10}, {0}},
      {"no size", 2, {0, 0, 10}, {0, 0, 0, 0}},
      {"not a number", 2, {10, 0, 10}, {0, 0, std::nanf(""), 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TerrainWorld w;
    ClusterTerrain& terrain = w.Make({{0, 0, 0}, c.samples, c.size, c.heights});
    EXPECT_FALSE(terrain.GetComponent<Engine::TerrainCollider>());
  }
}

}  // namespace
}  // namespace GameAssets::Scripts::Managers
