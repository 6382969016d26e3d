/*
 * Holds the respawn and alliance rules of a map. Respawning starts from the player's own point and
 * may replace it with a random override point listed for the player's faction. Player against
 * player is decided by one id that the PvP mode selects, while summoned monsters take their side
 * from their summoner. Questions about a summoner go through the character's own IsAlly or
 * IsEnemy, which ask its current map and so can lead back into these rules.
 */
#include "definitions/world/MapInfo.h"

#include <algorithm>

#include "definitions/world/Faction.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

const std::map<int32_t, std::vector<OverrideRespawnPoint>>& MapInfo::CacheOverrideRespawnPoints() {
  // A flag marks the cache as built, so an empty list is not walked again; changes to
  // `overrideRespawnPoints` after the first call do not reach the cache.
  if (!cacheBuilt_) {
    cacheBuilt_ = true;
    for (const OverrideRespawnPoint& point : overrideRespawnPoints) {
      // Key 0 serves players whose faction id is 0. It is no fallback: a player of faction 7 with
      // no points under 7 keeps the ordinary respawn point.
      const int32_t key = point.forFaction ? point.forFaction->DataId() : 0;
      cacheOverrideRespawnPoints_[key].push_back(point);
    }
  }
  return cacheOverrideRespawnPoints_;
}

void MapInfo::GetRespawnPoint(int32_t factionId, const std::string& respawnMapName,
                              const Engine::Vector3& respawnPosition, std::string& outMapName,
                              Engine::Vector3& outPosition) {
  // Fills both outputs first, so every early return below leaves the player's own respawn point in
  // place.
  BaseMapInfo::GetRespawnPoint(factionId, respawnMapName, respawnPosition, outMapName, outPosition);
  if (overrideRespawnPointMode != OverrideRespawnPointMode::Override) return;
  const auto& cache = CacheOverrideRespawnPoints();
  const auto it = cache.find(factionId);
  if (it == cache.end() || it->second.empty()) return;
  const std::vector<OverrideRespawnPoint>& points = it->second;
  const int32_t count = static_cast<int32_t>(points.size());
  // Clamped so that a replaced random source cannot index past the list.
  const int32_t index = std::clamp(Engine::Random::Range(0, count), 0, count - 1);
  const OverrideRespawnPoint& point = points[static_cast<size_t>(index)];
  outMapName = point.respawnMapInfo ? point.respawnMapInfo->Id() : std::string();
  outPosition = point.respawnPosition;
}

bool MapInfo::Validate() {
  bool changed = BaseMapInfo::Validate();
  const auto before = overrideRespawnPoints.size();
  // Points without a map go because GetRespawnPoint would give an empty map name for them.
  std::erase_if(overrideRespawnPoints, [](const OverrideRespawnPoint& p) { return p.respawnMapInfo == nullptr; });
  if (overrideRespawnPoints.size() != before) {
    Engine::Log::Write(Engine::LogLevel::Warning, Id(),
                       std::to_string(before - overrideRespawnPoints.size()) +
                           " override respawn point(s) without a respawn map removed");
    changed = true;
  }
  return changed;
}

int32_t MapInfo::DecidingId(const IMapCharacter& character) const {
  switch (pvpMode) {
    case PvpMode::Pvp: return character.PartyId();
    case PvpMode::FactionPvp: return character.FactionId();
    case PvpMode::GuildPvp: return character.GuildId();
    default: return 0;
  }
}

bool MapInfo::IsPlayerAlly(const IMapCharacter& player, const IMapCharacter* target) const {
  if (!target) return false;
  if (target->IsPlayerCharacter()) {
    if (pvpMode == PvpMode::None) return false;
    const int32_t id = DecidingId(*target);
    // Id 0 means none and never allies: in Pvp mode parties 5 and 5 are allies, but 0 and 0 are
    // not, and IsPlayerEnemy makes those two enemies.
    return id != 0 && id == DecidingId(player);
  }
  if (target->IsMonsterCharacter()) {
    const IMapCharacter* summoner = target->Summoner();
    // The question is turned round, asking the summoner about the player; a monster without a
    // summoner is no ally.
    return summoner && summoner->IsAlly(&player);
  }
  return false;
}

bool MapInfo::IsPlayerEnemy(const IMapCharacter& player, const IMapCharacter* target) const {
  if (!target) return false;
  if (target->IsPlayerCharacter()) {
    if (pvpMode == PvpMode::None) return false;
    const int32_t id = DecidingId(*target);
    return id == 0 || id != DecidingId(player);
  }
  if (target->IsMonsterCharacter()) {
    const IMapCharacter* summoner = target->Summoner();
    // A monster nobody summoned is an enemy of every player, whatever the PvP mode.
    return summoner ? summoner->IsEnemy(&player) : true;
  }
  return false;
}

bool MapInfo::IsMonsterAlly(const IMapCharacter& monster, const IMapCharacter* target) const {
  if (!target) return false;
  if (const IMapCharacter* summoner = monster.Summoner()) {
    // The summoner is matched by identity first, so it stays an ally even when its own test would
    // answer false for lack of a map.
    return target == summoner || summoner->IsAlly(target);
  }
  if (!target->IsMonsterCharacter()) return false;
  // Asks again with the target's summoner in the target's place; if that is a player, an
  // unsummoned monster on such a map ends at the check above with false.
  if (const IMapCharacter* targetSummoner = target->Summoner()) return monster.IsAlly(targetSummoner);
  // Equal ids suffice, 0 included, so two unsummoned monsters with ally id 0 are allies.
  return monster.AllyId() == target->AllyId();
}

bool MapInfo::IsMonsterEnemy(const IMapCharacter& monster, const IMapCharacter* target) const {
  if (!target) return false;
  if (const IMapCharacter* summoner = monster.Summoner()) {
    return target != summoner && summoner->IsEnemy(target);
  }
  // An unsummoned monster has only players as enemies, so a player's summoned monster is not one.
  return target->IsPlayerCharacter();
}
