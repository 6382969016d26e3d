/*
 * Registers the listed roots in the current world's registries, list by list, and then tells the
 * instance that loading is over.
 */
#include "definitions/core/GameDatabase.h"

#include "definitions/core/GameInstance.h"

void GameDatabase::LoadData(Varkendel::GameInstance& gameInstance) {
  using Varkendel::GameInstance;
  GameInstance::AddAttributes(attributes);
  GameInstance::AddItems(items);
  GameInstance::AddGuildSkills(guildSkills);
  GameInstance::AddCharacterEntities(playerCharacterEntities);
  GameInstance::AddCharacterEntities(monsterCharacterEntities);
  GameInstance::AddVehicleEntities(vehicleEntities);
  GameInstance::AddMapInfos(mapInfos);
  GameInstance::AddFactions(factions);
  // Has to stay last: it raises the loaded flag and runs the loaded callback, which may read the
  // lists registered above.
  gameInstance.LoadedGameData();
}
