#pragma once

#include "engine/core/World.h"

namespace GameAssets::Scripts::Managers {

// What scene switching asks of the network session: stop the local game and start a new
// single-player one. The network manager implements it; it is found as the world's single
// instance of this interface.
class IGameSession {
 public:
  virtual ~IGameSession() = default;

  static IGameSession* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IGameSession>() : nullptr;
  }

  // Stops the running host and its client; nothing happens when no game runs.
  virtual void StopHost() = 0;
  // Hands the player's current character record to the network manager as its selected
  // character and starts an offline host with it.
  virtual void StartSinglePlayerGame() = 0;
};

}  // namespace GameAssets::Scripts::Managers
