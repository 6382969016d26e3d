/*
 * Loads a host's buildings and storages when a map starts and writes them, and characters, back to
 * local files. PreSpawnEntities must finish first: it sets isReadyToSave, and without that flag
 * SaveWorld and SaveStorage do nothing. It also records which buildings could not be restored and
 * for which map, so that SaveWorld can write them back. The saves run inside Guard, and where the
 * names allow it they copy the current file to a backup before replacing it.
 */
#include "net/save/DefaultGameSaveSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "definitions/save/SaveFileNames.h"
#include "definitions/save/SaveFolder.h"
#include "definitions/save/UnreadableSaveFile.h"
#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/StorageError.h"
#include "net/BaseGameNetworkManager.h"

namespace Varkendel {

namespace {

const Engine::Logger kLog{"SaveSystem"};

// Keeps the file about to be replaced as its backup, so one bad save never costs the last good
// one. A file that is not there has nothing to keep.
void KeepBackup(const std::string& fileName) {
  const Engine::PersistentDataFolder& folder = SaveFolder::Current();
  if (!folder.Exists(fileName)) return;
  const std::optional<std::vector<uint8_t>> bytes = folder.Read(fileName);
  // There is one backup per file, so each save overwrites the previous one. If the read gives
  // nothing, the earlier backup stays.
  if (bytes) folder.Replace(DefaultGameSaveSystem::BackupFileName(fileName), *bytes);
}

// Runs a save; a failing file system is logged and leaves the old file whole (atomic replace).
template <class Save>
void Guard(const std::string& what, Save&& save) {
  // The backup runs inside the guarded call as well, so a storage error while making it skips the
  // save itself. The caller is not told; other exception types pass through.
  try {
    save();
  } catch (const Engine::StorageError& e) {
    kLog.Error("Cannot save the " + what + ": " + e.what());
  } catch (const std::invalid_argument& e) {
    kLog.Error("Cannot save the " + what + ": " + e.what());
  }
}

}  // namespace

void DefaultGameSaveSystem::RegisterKind() {
  Engine::Content::Register<DefaultGameSaveSystem>("DefaultGameSaveSystem");
  // The factory builds a new object on each call, so no two save systems share loaded data or the
  // ready flag.
  BaseGameSaveSystem::SetDefaultFactory([] { return std::make_unique<DefaultGameSaveSystem>(); });
}

std::string DefaultGameSaveSystem::CurrentMapId() {
  ::BaseMapInfo* map = BaseGameNetworkManager::CurrentMap();
  // Without a current map the id is empty, and callers go on with that empty id.
  return map ? map->Id() : std::string();
}

Engine::Task<> DefaultGameSaveSystem::PreSpawnEntities(const IPlayerCharacterData* host,
                                                       BuildingRegistry& buildingEntities, StorageItems& storageItems) {
  // Cleared first so that a save attempted while this task is suspended, or after it fails, cannot
  // overwrite files with a half-loaded world.
  isReadyToSave = false;
  buildingEntities.clear();
  storageItems.clear();
  keptBuildings_.clear();
  loadedMapId_.clear();
  // Without a host there is nothing to load, and the empty world counts as ready.
  if (!host || host->Id().empty()) {
    isReadyToSave = true;
    co_return;
  }
  const std::string mapId = CurrentMapId();
  std::exception_ptr failure;
  try {
    worldSaveData.LoadPersistentData(*host, mapId);
  } catch (const UnreadableSaveFileError&) {
    // The failure is held back so that the storages still load; it is thrown at the end.
    failure = std::current_exception();
    worldSaveData.buildings.clear();
  }
  // host and storageItems are used again after this suspension, so both must outlive the task.
  co_await Engine::NextFrame();
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  for (const BuildingSaveData& record : worldSaveData.buildings) {
    // What cannot be restored now stays in the save, so game data that comes back finds it.
    if (!manager || !manager->CreateBuildingEntity(record, true)) keptBuildings_.push_back(record);
  }

  try {
    storageSaveData.LoadPersistentData(*host);
  } catch (const UnreadableSaveFileError&) {
    // If both files are unreadable, the world's failure is the one reported.
    if (!failure) failure = std::current_exception();
    storageSaveData.storageItems.clear();
  }
  co_await Engine::NextFrame();
  // Items are appended in file order, so each storage gets its slots back in the order they were
  // saved.
  for (const StorageCharacterItem& stored : storageSaveData.storageItems)
    storageItems[StorageId(stored.storageType, stored.storageOwnerId)].push_back(stored.characterItem);

  // Leaves before isReadyToSave is set, so the world and storage saves stay off and the unreadable
  // file is not replaced.
  if (failure) std::rethrow_exception(failure);
  loadedMapId_ = mapId;
  isReadyToSave = true;
}

void DefaultGameSaveSystem::SaveWorld(const IPlayerCharacterData* host, const BuildingRegistry& buildingEntities) {
  if (!isReadyToSave || !host) return;
  const std::string mapId = CurrentMapId();
  std::vector<std::pair<std::string, IBuildingEntity*>> live;
  for (const auto& [id, ref] : buildingEntities) {
    // An entity that is gone or of another type gives null here and is left out of the file.
    auto* building = dynamic_cast<IBuildingEntity*>(ref.Get());
    if (building && !building->IsBuildingDestroyed()) live.emplace_back(id, building);
  }
  // By id, so the same world always gives the same file.
  std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  worldSaveData.buildings.clear();
  for (const auto& [id, building] : live) {
    BuildingSaveData record;
    record.id = building->Id();
    record.parentId = building->ParentId();
    record.entityId = building->EntityId();
    record.currentHp = building->CurrentHp();
    record.remainsLifeTime = 0;  // a limited lifetime starts over after a load
    record.isLocked = building->IsLocked();
    record.lockPassword = building->LockPassword();
    record.position = building->Position();
    record.rotation = building->Rotation();
    record.creatorId = building->CreatorId();
    record.creatorName = building->CreatorName();
    record.extraData = building->ExtraData();
    worldSaveData.buildings.push_back(std::move(record));
  }
  // Kept records belong to the map they were loaded from. If map A was loaded and map B is now
  // current, adding them would put A's buildings into B's file.
  if (mapId == loadedMapId_)
    worldSaveData.buildings.insert(worldSaveData.buildings.end(), keptBuildings_.begin(), keptBuildings_.end());
  Guard("world of map '" + mapId + "'", [&] {
    // Both names are tested before a file name is built from them, so a refused name causes no
    // backup.
    if (!SaveFileNames::IsSafeSaveName(host->SaveName()) || !SaveFileNames::IsSafeMapId(mapId)) {
      worldSaveData.SavePersistentData(*host, mapId);  // refuses and says why
      return;
    }
    KeepBackup(SaveFileNames::WorldFileName(host->SaveName(), mapId));
    worldSaveData.SavePersistentData(*host, mapId);
  });
}

void DefaultGameSaveSystem::SaveStorage(const IPlayerCharacterData* host, const StorageItems& storageItems) {
  if (!isReadyToSave || !host) return;
  std::vector<const StorageItems::value_type*> storages;
  for (const auto& entry : storageItems) storages.push_back(&entry);
  // Sorted by id for the same reason as the buildings: the map's own order is not relied on.
  std::sort(storages.begin(), storages.end(),
            [](const auto* a, const auto* b) { return a->first.GetId() < b->first.GetId(); });
  storageSaveData.storageItems.clear();
  for (const auto* storage : storages) {
    for (const CharacterItemPtr& item : storage->second) {
      StorageCharacterItem stored;
      stored.storageType = storage->first.storageType;
      stored.storageOwnerId = storage->first.storageOwnerId;
      // An empty slot is written as a default item, so the slots after it keep their places: item,
      // empty, item gives three records, not two.
      stored.characterItem = item ? item : std::make_shared<CharacterItem>();
      storageSaveData.storageItems.push_back(std::move(stored));
    }
  }
  Guard("storages", [&] {
    if (SaveFileNames::IsSafeSaveName(host->SaveName())) KeepBackup(SaveFileNames::StorageFileName(host->SaveName()));
    storageSaveData.SavePersistentData(*host);
  });
}

// Does not look at isReadyToSave, so a character can be saved even when the world failed to load.
void DefaultGameSaveSystem::SaveCharacter(const IPlayerCharacterData& character) {
  Guard("character '" + character.CharacterName() + "'", [&] {
    // Only the backup depends on this test; the save call below runs either way and deals with an
    // empty id or unsuitable name itself.
    if (!character.Id().empty() && SaveFileNames::IsSafeSaveName(character.SaveName()))
      KeepBackup(SaveFileNames::CharacterFileName(character.SaveName()));
    PlayerCharacterSaveFiles::SavePersistentCharacterData(character);
  });
}

std::vector<std::shared_ptr<PlayerCharacterData>> DefaultGameSaveSystem::LoadCharacters() {
  return PlayerCharacterSaveFiles::LoadAllPersistentCharacterData();
}

}  // namespace Varkendel
