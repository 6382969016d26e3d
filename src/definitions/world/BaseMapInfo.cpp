/*
 * Answers who is ally or enemy on a map by looking at the kind of the first character and handing
 * the pair to the matching player or monster rule. Those rules are virtual and say false here, so
 * a map kind gets sides only by overriding them. The respawn answer simply echoes the player's own
 * map name and position.
 */
#include "definitions/world/BaseMapInfo.h"

void BaseMapInfo::GetRespawnPoint(int32_t /*factionId*/, const std::string& respawnMapName,
                                  const Engine::Vector3& respawnPosition, std::string& outMapName,
                                  Engine::Vector3& outPosition) {
  outMapName = respawnMapName;
  outPosition = respawnPosition;
}

bool BaseMapInfo::IsAlly(const IMapCharacter* a, const IMapCharacter* b) const {
  if (a == b) return true;
  if (!a) return false;
  switch (a->GetMapCharacterKind()) {
    // `b` may still be null here: it goes on as a pointer, so each rule that overrides these must
    // test its target before using it.
    case MapCharacterKind::Player: return IsPlayerAlly(*a, b);
    case MapCharacterKind::Monster: return IsMonsterAlly(*a, b);
    default: return false;
  }
}

bool BaseMapInfo::IsEnemy(const IMapCharacter* a, const IMapCharacter* b) const {
  if (a == b || !a) return false;
  switch (a->GetMapCharacterKind()) {
    case MapCharacterKind::Player: return IsPlayerEnemy(*a, b);
    case MapCharacterKind::Monster: return IsMonsterEnemy(*a, b);
    default: return false;
  }
}

bool BaseMapInfo::IsPlayerAlly(const IMapCharacter&, const IMapCharacter*) const { return false; }
bool BaseMapInfo::IsMonsterAlly(const IMapCharacter&, const IMapCharacter*) const { return false; }
bool BaseMapInfo::IsPlayerEnemy(const IMapCharacter&, const IMapCharacter*) const { return false; }
bool BaseMapInfo::IsMonsterEnemy(const IMapCharacter&, const IMapCharacter*) const { return false; }
