#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "kinds/entity/BaseGameEntity.h"

namespace TestSupport {

// A physics world of entities for query tests and benches: `entities` objects in a row along x,
// `spacing` apart from `origin`, each with `collidersPerEntity` small colliders (spheres in 3D,
// circles in 2D) around its own position on the entity's own object, all on `layer`. Step the
// world once before querying so the colliders are in the physics world.
template <class EntityT = Varkendel::BaseGameEntity>
struct PhysicsWorldBuilder {
  int32_t entities = 1;
  int32_t collidersPerEntity = 1;
  bool dimension2D = false;
  float spacing = 2;
  float colliderRadius = 0.25f;
  int32_t layer = 10;
  Engine::Vector3 origin{0, 0, 0};
  std::string namePrefix = "Entity";

  std::vector<EntityT*> Build(Engine::World& world) const {
    Engine::World::Scope scope(world);
    std::vector<EntityT*> built;
    for (int32_t i = 0; i < entities; ++i) {
      Engine::GameObject* go = Engine::GameObject::Create(world, namePrefix + std::to_string(i));
      go->SetLayer(layer);
      go->GetTransform().SetPosition(origin + Engine::Vector3{spacing * static_cast<float>(i), 0, 0});
      built.push_back(go->AddComponent<EntityT>());
      for (int32_t c = 0; c < collidersPerEntity; ++c) AddCollider(*go, c);
    }
    return built;
  }

 private:
  // Colliders sit on a small ring round the entity, all within one collider radius of it.
  void AddCollider(Engine::GameObject& go, int32_t index) const {
    const float step = colliderRadius * 0.5f;
    const float offset = step * static_cast<float>(index % 3) - step;
    if (dimension2D) {
      auto* circle = go.AddComponent<Engine::CircleCollider2D>();
      circle->SetRadius(colliderRadius);
      circle->SetOffset({offset, 0});
    } else {
      auto* sphere = go.AddComponent<Engine::SphereCollider>();
      sphere->SetRadius(colliderRadius);
      sphere->SetCenter({0, offset, 0});
    }
  }
};

}  // namespace TestSupport
