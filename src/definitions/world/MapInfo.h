#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "definitions/world/BaseMapInfo.h"
#include "engine/assets/Fields.h"
#include "engine/core/math/Vector3.h"

class Faction;

#define PVP_MODE_VALUES(X) X(None, 0) X(Pvp, 1) X(FactionPvp, 2) X(GuildPvp, 3)
enum class PvpMode : int32_t { PVP_MODE_VALUES(ENGINE_ENUM_VALUE) };
#define OVERRIDE_RESPAWN_POINT_MODE_VALUES(X) X(None, 0) X(Override, 1)
enum class OverrideRespawnPointMode : int32_t { OVERRIDE_RESPAWN_POINT_MODE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(PvpMode, PVP_MODE_VALUES);
#undef PVP_MODE_VALUES
ENGINE_ENUM_NAMES(OverrideRespawnPointMode, OVERRIDE_RESPAWN_POINT_MODE_VALUES);
#undef OVERRIDE_RESPAWN_POINT_MODE_VALUES

// A respawn point that replaces the player's own, for one faction (none: players without one).
struct OverrideRespawnPoint {
  Faction* forFaction = nullptr;
  BaseMapInfo* respawnMapInfo = nullptr;
  Engine::Vector3 respawnPosition;

  template <class V>
  void Fields(V& v) {
    v("forFaction", forFaction);
    v("respawnMapInfo", respawnMapInfo);
    v("respawnPosition", respawnPosition);
  }
};

// The map record the game uses: player-versus-player modes and respawn points by faction.
class MapInfo : public BaseMapInfo {
 public:
  bool canReturnToSavePoint = false;  // authored, read by nothing yet
  PvpMode pvpMode = PvpMode::None;
  OverrideRespawnPointMode overrideRespawnPointMode = OverrideRespawnPointMode::None;
  std::vector<OverrideRespawnPoint> overrideRespawnPoints;

  using BaseMapInfo::GetRespawnPoint;
  // With the override mode on, a point for the player's faction drawn uniformly from the
  // world's random source; without one for that faction, the player's own.
  void GetRespawnPoint(int32_t factionId, const std::string& respawnMapName, const Engine::Vector3& respawnPosition,
                       std::string& outMapName, Engine::Vector3& outPosition) override;

  bool IsPlayerAlly(const IMapCharacter& player, const IMapCharacter* target) const override;
  bool IsMonsterAlly(const IMapCharacter& monster, const IMapCharacter* target) const override;
  bool IsPlayerEnemy(const IMapCharacter& player, const IMapCharacter* target) const override;
  bool IsMonsterEnemy(const IMapCharacter& monster, const IMapCharacter* target) const override;

  // Override points by faction data id (0 for points without a faction); built on first use.
  const std::map<int32_t, std::vector<OverrideRespawnPoint>>& CacheOverrideRespawnPoints();

  // An override point must name its map: without one the player could not be sent anywhere.
  bool Validate() override;

  template <class V>
  void Fields(V& v) {
    BaseMapInfo::Fields(v);
    v("canReturnToSavePoint", canReturnToSavePoint);
    v("pvpMode", pvpMode);
    v("overrideRespawnPointMode", overrideRespawnPointMode);
    v("overrideRespawnPoints", overrideRespawnPoints);
  }

 private:
  // The id a player-versus-player mode decides by (0: none).
  int32_t DecidingId(const IMapCharacter& character) const;

  std::map<int32_t, std::vector<OverrideRespawnPoint>> cacheOverrideRespawnPoints_;
  bool cacheBuilt_ = false;
};
