#pragma once

#include <memory>
#include <string>
#include <vector>

#include "definitions/core/BaseGameSaveSystem.h"
#include "definitions/save/BuildingSaveData.h"
#include "definitions/save/StorageSaveData.h"
#include "definitions/save/WorldSaveData.h"

namespace Varkendel {

// The save system on local files in the persistent data folder, named from the host character's
// save name: "<saveName>.sav" (a character), "<saveName>_world_<mapId>.sav" (the buildings of one
// map), "<saveName>_storage.sav" (every storage's items).
//
// Nothing of the world or the storages is written from the start of a server until its world
// was loaded, so a half-loaded world never replaces a save. A save file that cannot be read is
// kept aside by the readers; the world then starts without it and is never saved in that game.
// Every save replaces its file atomically and first keeps the previous file as
// "<file>.bak".
class DefaultGameSaveSystem : public BaseGameSaveSystem {
 public:
  WorldSaveData worldSaveData;
  StorageSaveData storageSaveData;
  bool isReadyToSave = false;

  void OnServerStart() override { isReadyToSave = false; }
  // Ends with UnreadableSaveFileError when the world or the storage file could not be read (the
  // other one is still loaded); nothing is saved afterwards in that game.
  Engine::Task<> PreSpawnEntities(const IPlayerCharacterData* host, BuildingRegistry& buildingEntities,
                                  StorageItems& storageItems) override;
  // The live buildings of the current map, with their extra data; the records of the loaded map
  // that could not be restored (no template for their entity id) are written back as they were.
  void SaveWorld(const IPlayerCharacterData* host, const BuildingRegistry& buildingEntities) override;
  void SaveStorage(const IPlayerCharacterData* host, const StorageItems& storageItems) override;
  void SaveCharacter(const IPlayerCharacterData& character) override;
  // Every saved character; world, storage and unreadable files are skipped.
  std::vector<std::shared_ptr<PlayerCharacterData>> LoadCharacters() override;

  // The backup a save keeps of the file it replaces.
  static std::string BackupFileName(const std::string& fileName) { return fileName + ".bak"; }

  // Registers the kind and makes it the default of game instances without a save system.
  static void RegisterKind();

  template <class V>
  void Fields(V& v) {
    BaseGameSaveSystem::Fields(v);
  }

 private:
  static std::string CurrentMapId();

  std::vector<BuildingSaveData> keptBuildings_;
  std::string loadedMapId_;
};

}  // namespace Varkendel
