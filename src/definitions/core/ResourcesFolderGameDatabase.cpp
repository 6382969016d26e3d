/*
 * Fills the game data from the world's content in two phases. It first loads twelve lists of
 * records, then passes each to the matching static Add method of GameInstance, and finally tells
 * the given instance that loading is done. If a load throws, no Add call has been made yet.
 */
#include "definitions/core/ResourcesFolderGameDatabase.h"

#include "definitions/core/GameInstance.h"
#include "engine/scene/Resources.h"

void ResourcesFolderGameDatabase::LoadData(Varkendel::GameInstance& gameInstance) {
  using Varkendel::GameInstance;
  // Taken from the given instance, so all lists come from that instance's world.
  Engine::World& world = gameInstance.GetWorld();
  using Engine::Resources;
  // Every list is read before anything is registered.
  const auto attributes = Resources::LoadAll<Attribute>(world);
  const auto items = Resources::LoadAll<BaseItem>(world);
  const auto skills = Resources::LoadAll<BaseSkill>(world);
  const auto npcDialogs = Resources::LoadAll<BaseNpcDialog>(world);
  const auto quests = Resources::LoadAll<Quest>(world);
  const auto guildSkills = Resources::LoadAll<GuildSkill>(world);
  const auto playerCharacters = Resources::LoadAll<PlayerCharacter>(world);
  const auto monsterCharacters = Resources::LoadAll<MonsterCharacter>(world);
  const auto mapInfos = Resources::LoadAll<BaseMapInfo>(world);
  const auto factions = Resources::LoadAll<Faction>(world);
  const auto characterEntities = Resources::LoadAll<Varkendel::BaseCharacterEntity>(world);
  const auto vehicleEntities = Resources::LoadAll<Varkendel::VehicleEntity>(world);

  GameInstance::AddAttributes(attributes);
  GameInstance::AddItems(items);
  GameInstance::AddSkills(skills);
  GameInstance::AddNpcDialogs(npcDialogs);
  GameInstance::AddQuests(quests);
  GameInstance::AddGuildSkills(guildSkills);
  // Player and monster characters are loaded as separate types but go through the same
  // AddCharacters name.
  GameInstance::AddCharacters(playerCharacters);
  GameInstance::AddCharacters(monsterCharacters);
  GameInstance::AddMapInfos(mapInfos);
  GameInstance::AddFactions(factions);
  GameInstance::AddCharacterEntities(characterEntities);
  GameInstance::AddVehicleEntities(vehicleEntities);
  // Must stay last: the instance is told only after every list has been added.
  gameInstance.LoadedGameData();
}
