#pragma once

// The ground of movement tests: a flat plane with its top at height 0 and a box of water on it,
// and traces of an object's pose on each peer to compare them.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/PrimitiveColliders.h"

namespace TestSupport {

struct MovementGround {
  static constexpr int32_t kWaterLayer = 4;
  // The water: x from 20 to 40, z from -30 to 30, from the ground up to its surface.
  static constexpr float kWaterMinX = 20.0f;
  static constexpr float kWaterMaxX = 40.0f;
  static constexpr float kWaterSurface = 3.0f;

  Engine::BoxCollider* ground = nullptr;
  Engine::BoxCollider* water = nullptr;

  // A plane 400 units square (its top at y = 0) and the water box, a trigger on layer 4.
  static MovementGround Build(Engine::World& world, bool withWater = true) {
    Engine::World::Scope scope(world);
    MovementGround g;
    Engine::GameObject* plane = Engine::GameObject::Create(world, "Ground");
    plane->GetTransform().SetPosition({0, -0.5f, 0});
    g.ground = plane->AddComponent<Engine::BoxCollider>();
    g.ground->SetSize({400, 1, 400});
    if (!withWater) return g;
    Engine::GameObject* pool = Engine::GameObject::Create(world, "Water");
    pool->SetLayer(kWaterLayer);
    pool->GetTransform().SetPosition({(kWaterMinX + kWaterMaxX) / 2, kWaterSurface / 2, 0});
    g.water = pool->AddComponent<Engine::BoxCollider>();
    g.water->SetSize({kWaterMaxX - kWaterMinX, kWaterSurface, 60});
    g.water->SetIsTrigger(true);
    return g;
  }
};

// An object's position, one sample per recorded frame.
struct PoseTrace {
  std::vector<Engine::Vector3> samples;

  void Record(const Engine::Transform& t) { samples.push_back(t.Position()); }
  const Engine::Vector3& Last() const { return samples.back(); }

  // The largest distance between two traces over the frames both have, from frame `from` on.
  static float MaxDistance(const PoseTrace& a, const PoseTrace& b, size_t from = 0) {
    float worst = 0;
    const size_t n = std::min(a.samples.size(), b.samples.size());
    for (size_t i = from; i < n; ++i) worst = std::max(worst, Engine::Vector3::Distance(a.samples[i], b.samples[i]));
    return worst;
  }
};

}  // namespace TestSupport
