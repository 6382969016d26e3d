/*
 * Empties the registries that start afresh with each game instance. Others, such as harvestables,
 * factions and cash shop items, keep their entries, and records held through Own stay alive.
 */
#include "definitions/core/GameRegistries.h"

namespace Varkendel {

void GameRegistries::ClearForNewInstance() {
  attributes.Clear();
  items.Clear();
  weaponTypes.Clear();
  characters.Clear();
  playerCharacters.Clear();
  monsterCharacters.Clear();
  skills.Clear();
  npcDialogs.Clear();
  quests.Clear();
  guildSkills.Clear();
  buildingEntities.Clear();
  characterEntities.Clear();
  playerCharacterEntities.Clear();
  monsterCharacterEntities.Clear();
  warpPortalEntities.Clear();
  npcEntities.Clear();
  mapWarpPortals.Clear();
  mapNpcs.Clear();
  mapInfos.Clear();
  poolingObjectPrefabs.Clear();
}

}  // namespace Varkendel
