#pragma once

// The 2D map of 2D mover tests: an open field in the x-y plane fenced by four static Box2D
// walls (the inside runs from -kHalfSize to kHalfSize on both axes), and the 2D mover characters
// that cross it.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "entities/movers/RigidBodyEntityMovement2D.h"
#include "support/EntityTemplates.h"
#include "support/MovementCharacter.h"

namespace TestSupport {

struct Map2DGround {
  static constexpr float kHalfSize = 30.0f;

  static void Build(Engine::World& world) {
    Engine::World::Scope scope(world);
    constexpr float kThick = 1.0f;
    constexpr float kSpan = kHalfSize * 2 + kThick * 2;
    Wall(world, "NorthWall", {0, kHalfSize + kThick / 2}, {kSpan, kThick});
    Wall(world, "SouthWall", {0, -kHalfSize - kThick / 2}, {kSpan, kThick});
    Wall(world, "EastWall", {kHalfSize + kThick / 2, 0}, {kThick, kSpan});
    Wall(world, "WestWall", {-kHalfSize - kThick / 2, 0}, {kThick, kSpan});
  }

 private:
  static void Wall(Engine::World& world, const char* name, const Engine::Vector2& centre, const Engine::Vector2& size) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetPosition({centre.x, centre.y, 0});
    go->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
  }
};

struct Mover2DOptions {
  Varkendel::MovementSecure mode = Varkendel::MovementSecure::NotSecure;
  float stoppingDistance = 0.1f;
  std::function<void(MovementTestCharacter&)> configureEntity;
};

// A 2D character: a round body 0.3 in radius, the recording model, the 2D mover and the entity.
inline EntityTemplate Mover2DCharacterTemplate(const std::string& name, const Mover2DOptions& options = {}) {
  return EntityTemplate{name, [options](Engine::GameObject& go) {
                          go.AddComponent<Engine::Rigidbody2D>();
                          go.AddComponent<Engine::CircleCollider2D>()->SetRadius(0.3f);
                          go.AddComponent<RecordingModel>();
                          auto* mover = go.AddComponent<Varkendel::RigidBodyEntityMovement2D>();
                          mover->stoppingDistance = options.stoppingDistance;
                          auto* entity = go.AddComponent<MovementTestCharacter>();
                          entity->movementSecure = options.mode;
                          if (options.configureEntity) options.configureEntity(*entity);
                        }};
}

}  // namespace TestSupport
