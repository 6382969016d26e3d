#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/records/StorageId.h"
#include "definitions/character/CharacterItem.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "kinds/types/GameEntityTypes.h"

class IPlayerCharacterData;
class PlayerCharacterData;

// What of a running game is written to the device and when: the buildings of the current map
// and the storages are restored before the server spawns anything and saved with the character.
// The game instance holds one; the sessions' DefaultGameSaveSystem, on local files, is put in
// place when none is set (see SetDefaultFactory).
class BaseGameSaveSystem : public Engine::DataAsset {
 public:
  // The server's buildings by building id, and its storages' items by storage.
  using BuildingRegistry = std::unordered_map<std::string, Engine::Ref<Varkendel::BuildingEntity>>;
  using StorageItems = std::unordered_map<Varkendel::StorageId, std::vector<CharacterItemPtr>>;

  // Called when a server starts: nothing is saved until its world has been loaded.
  virtual void OnServerStart() = 0;
  // Empties both collections and fills them from the saves of `host` (none: nothing is read)
  // for the current map. The task ends with an error when a save could not be read.
  virtual Engine::Task<> PreSpawnEntities(const IPlayerCharacterData* host, BuildingRegistry& buildingEntities,
                                          StorageItems& storageItems) = 0;
  // Write the current map's buildings and the storages; dropped while the world is not loaded.
  virtual void SaveWorld(const IPlayerCharacterData* host, const BuildingRegistry& buildingEntities) = 0;
  virtual void SaveStorage(const IPlayerCharacterData* host, const StorageItems& storageItems) = 0;
  // Not gated: a character is saved whenever asked.
  virtual void SaveCharacter(const IPlayerCharacterData& character) = 0;
  virtual std::vector<std::shared_ptr<PlayerCharacterData>> LoadCharacters() = 0;

  template <class V>
  void Fields(V&) {}

  // The save system a game instance without one gets; set once by the library that holds it.
  using Factory = std::function<std::unique_ptr<BaseGameSaveSystem>()>;
  static void SetDefaultFactory(Factory factory);
  // Null while no factory is set.
  static std::unique_ptr<BaseGameSaveSystem> MakeDefault();
};
