#pragma once

// The baked navigation mesh of nav-mesh mover tests: a floor 40 units square (its top at y = 0)
// with a wall across it, baked by Recast into one tile, and the mover characters that walk it.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/movers/NavMeshEntityMovement.h"
#include "support/EntityTemplates.h"
#include "support/MovementCharacter.h"

namespace TestSupport {

struct NavMeshGround {
  static constexpr float kHalfSize = 20.0f;
  // The wall: x from -0.5 to 0.5, z from -6 to 6, 2 high; a walk from x < 0 to x > 0 near z = 0
  // has to go round one of its ends.
  static constexpr float kWallHalfLength = 6.0f;

  // Builds the floor and the wall and bakes the world's mesh; whether the bake gave a mesh.
  static bool Build(Engine::World& world) {
    Engine::World::Scope scope(world);
    Box(world, "NavFloor", {0, -0.5f, 0}, {kHalfSize * 2, 1, kHalfSize * 2});
    Box(world, "NavWall", {0, 1, 0}, {1, 2, kWallHalfLength * 2});
    Engine::NavMeshBuildSettings settings;
    settings.cellSize = 0.2f;
    settings.cellHeight = 0.1f;
    settings.agentRadius = 0.4f;
    return world.Service<Engine::NavMeshWorld>().Bake(settings);
  }

 private:
  static void Box(Engine::World& world, const char* name, const Engine::Vector3& centre, const Engine::Vector3& size) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetPosition(centre);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
  }
};

struct NavMeshMoverOptions {
  Varkendel::MovementSecure mode = Varkendel::MovementSecure::NotSecure;
  bool monster = true;
  float stoppingDistance = 0.1f;
  std::function<void(MovementTestCharacter&)> configureEntity;
};

// A character on the nav-mesh mover: the agent (speed set per path, stopping distance given), the
// mover, the recording model and the entity.
inline EntityTemplate NavMeshCharacterTemplate(const std::string& name, const NavMeshMoverOptions& options = {}) {
  return EntityTemplate{name, [options](Engine::GameObject& go) {
                          auto* agent = go.AddComponent<Engine::NavMeshAgent>();
                          agent->stoppingDistance = options.stoppingDistance;
                          agent->acceleration = 40.0f;
                          agent->angularSpeed = 720.0f;
                          go.AddComponent<RecordingModel>();
                          go.AddComponent<Varkendel::NavMeshEntityMovement>();
                          if (options.monster) go.AddComponent<FakeMonsterActivity>();
                          auto* entity = go.AddComponent<MovementTestCharacter>();
                          entity->movementSecure = options.mode;
                          if (options.configureEntity) options.configureEntity(*entity);
                        }};
}

}  // namespace TestSupport
