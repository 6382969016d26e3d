#pragma once

#include <cstdint>

#include "engine/core/math/Vector3.h"

namespace Engine {
class NetGameManager;
}

namespace Varkendel {

class GameArea;
class BaseGameEntity;

// The grounded-position search of an entity's active movement.
class ISpawnGroundSearch {
 public:
  virtual ~ISpawnGroundSearch() = default;
  // True with the grounded position in `result` when ground lies within `findDistance` of `from`.
  virtual bool FindGroundedPosition(const Engine::Vector3& from, float findDistance, Engine::Vector3& result) = 0;
};

// What a spawn area asks of an entity it placed. The live entities implement it; until they
// exist, anything carrying it on the template's object can be spawned.
class ISpawnAreaEntity {
 public:
  virtual ~ISpawnAreaEntity() = default;
  // The entity's active movement, or null when it has none.
  virtual ISpawnGroundSearch* ActiveGroundSearch() = 0;
  // Remembers the area (to ask it for a replacement later) and where it was placed.
  virtual void SetSpawnArea(GameArea& area, const Engine::Vector3& spawnPosition) = 0;

  // The entity-side grounded search: its movement's answer, or true with `current` when the
  // entity does not move by itself.
  static bool FindGroundedPosition(ISpawnAreaEntity& entity, const Engine::Vector3& current,
                                   const Engine::Vector3& from, float findDistance, Engine::Vector3& result) {
    result = current;
    if (ISpawnGroundSearch* search = entity.ActiveGroundSearch())
      return search->FindGroundedPosition(from, findDistance, result);
    return true;
  }
};

class ISpawnAreaMonster : public virtual ISpawnAreaEntity {
 public:
  virtual void SetLevel(int16_t level) = 0;
};

class ISpawnAreaHarvestable : public virtual ISpawnAreaEntity {
 public:
  // Radius of the clearance test made before one is placed.
  virtual float ColliderDetectionRadius() const = 0;
};

// The network manager's part in spawning, found as the world's single instance.
class ISpawnNetwork {
 public:
  virtual ~ISpawnNetwork() = default;
  // Makes the template spawnable over the network.
  virtual void RegisterSpawnableTemplate(BaseGameEntity& asset) = 0;
  // Spawns an instance (made inactive by the caller) on every peer, owned by the server; it is
  // active afterwards.
  virtual void SpawnOwnedByServer(BaseGameEntity& entity) = 0;
  // The networking manager whose spawned objects (by object id) this peer sees; null when the
  // game is not networked.
  virtual Engine::NetGameManager* GameManager() = 0;
};

}  // namespace Varkendel
