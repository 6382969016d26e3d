#pragma once

#include <cstdint>
#include <string>

#include "base/records/BaseGameData.h"
#include "base/utils/SceneReferences.h"
#include "definitions/world/IMapCharacter.h"
#include "engine/core/math/Vector3.h"

// A playable map: its scene, where new characters start, how low one may fall, where players
// respawn and who fights whom there. Registered by Id, and only when its scene is set.
class BaseMapInfo : public BaseGameData {
 public:
  SceneRef scene;
  Engine::Vector3 startPosition;
  // A living character at or below this height is killed (3D worlds).
  float deadY = -100;

  virtual const SceneRef& Scene() const { return scene; }
  virtual Engine::Vector3 StartPosition() const { return startPosition; }
  virtual float DeadY() const { return deadY; }

  // Where a player respawns: here, the player's own respawn map and position. Takes what it reads
  // of the player record (its faction id, respawn map name and respawn position).
  virtual void GetRespawnPoint(int32_t factionId, const std::string& respawnMapName,
                               const Engine::Vector3& respawnPosition, std::string& outMapName,
                               Engine::Vector3& outPosition);
  // The same for any player record with FactionId, RespawnMapName and RespawnPosition.
  template <class Player>
  void GetRespawnPoint(const Player& player, std::string& outMapName, Engine::Vector3& outPosition) {
    GetRespawnPoint(player.FactionId(), player.RespawnMapName(), player.RespawnPosition(), outMapName, outPosition);
  }

  // The rules a map kind defines. This base takes no sides; MapInfo holds the game's rules.
  virtual bool IsPlayerAlly(const IMapCharacter& player, const IMapCharacter* target) const;
  virtual bool IsMonsterAlly(const IMapCharacter& monster, const IMapCharacter* target) const;
  virtual bool IsPlayerEnemy(const IMapCharacter& player, const IMapCharacter* target) const;
  virtual bool IsMonsterEnemy(const IMapCharacter& monster, const IMapCharacter* target) const;

  // A character is its own ally (two missing ones count as the same); a missing A has none.
  bool IsAlly(const IMapCharacter* a, const IMapCharacter* b) const;
  // Nobody is its own enemy; a missing A has none.
  bool IsEnemy(const IMapCharacter* a, const IMapCharacter* b) const;

  bool IsSceneSet() const { return scene.IsSet(); }

  template <class V>
  void Fields(V& v) {
    BaseGameData::Fields(v);
    v("scene", scene);
    v("startPosition", startPosition);
    v("deadY", deadY);
  }
};
