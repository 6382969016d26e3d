#pragma once

// One world running an offline host (the single-player game) on the movement ground, for the
// mover's rules: spawned characters are networked, so their movement values sync as in a game.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "support/HostClientWorlds.h"
#include "support/MovementGround.h"

namespace TestSupport {

class OfflineMovementWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  GamePeer peer{"OfflineHost"};
  MovementGround ground;

  explicit OfflineMovementWorld(bool withWater = true) {
    ground = MovementGround::Build(peer.world, withWater);
    Engine::World::Scope scope(peer.world);
    peer.manager->StartOfflineHost();
  }

  Engine::World& World() { return peer.world; }

  // Spawns a character owned by the host's own client (a player), or by nobody (a monster).
  template <class T>
  T* Spawn(const EntityTemplate& t, const Engine::Vector3& position, bool ownedByPlayer = true) {
    t.RegisterWith(*peer.manager);
    Engine::GameObject* go = t.Build(peer.world);
    go->GetTransform().SetPosition(position);
    Engine::World::Scope scope(peer.world);
    const Engine::ConnectionId owner = ownedByPlayer ? peer.manager->ClientConnectionId() : Engine::kNoConnection;
    if (!peer.manager->Spawn(*go, owner)) return nullptr;
    return go->GetComponent<T>();
  }

  void Step(int frames = 1) {
    Engine::World::Scope scope(peer.world);
    for (int i = 0; i < frames; ++i) peer.world.Step(kFrame);
  }
  // Runs `perFrame` before each step until `done` holds, at most `maxFrames` steps.
  bool StepUntil(const std::function<bool()>& done, int maxFrames, const std::function<void()>& perFrame = {}) {
    Engine::World::Scope scope(peer.world);
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      if (perFrame) perFrame();
      peer.world.Step(kFrame);
    }
    return done();
  }
};

}  // namespace TestSupport
