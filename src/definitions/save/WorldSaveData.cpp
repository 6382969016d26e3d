/*
 * Saves and loads the buildings of one map in the host's world file for that map. The overloads
 * taking a host record find the folder and save name and forward to the others, which check both
 * name parts, register the world adapters and let the guard do the file work. The guard remembers
 * failed loads, so the object that loaded a map should also be the one that saves it.
 */
#include "definitions/save/WorldSaveData.h"

#include "definitions/save/SaveFileNames.h"
#include "definitions/save/SaveFolder.h"
#include "definitions/save/WorldSaveSurrogates.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveSerializer.h"

namespace Varkendel {

namespace {

// The checks stop at the first failure, so with both parts unsafe the log gives only the save
// name's reason. "hero" and "Map01" give "hero_world_Map01.sav"; on refusal `out` is left alone.
bool WorldFileName(std::string_view saveName, std::string_view mapId, std::string& out) {
  std::string why;
  if (!SaveFileNames::IsSafeSaveName(saveName, &why) || !SaveFileNames::IsSafeMapId(mapId, &why)) {
    Engine::Log::Warning("World save refused for '" + std::string(saveName) + "', map '" + std::string(mapId) +
                         "': " + why);
    return false;
  }
  out = SaveFileNames::WorldFileName(saveName, mapId);
  return true;
}

}  // namespace

bool WorldSaveData::SavePersistentData(const IPlayerCharacterData& host, std::string_view mapId) {
  return SavePersistentData(SaveFolder::Current(), SaveFolder::SaveNameOf(host), mapId);
}

// Nothing in this object records which map `buildings` belongs to: the caller must pass the id of
// the map they were loaded for or placed on, or they replace another map's file.
bool WorldSaveData::SavePersistentData(const Engine::PersistentDataFolder& folder, std::string_view saveName,
                                       std::string_view mapId) {
  std::string fileName;
  if (!WorldFileName(saveName, mapId, fileName)) return false;
  Engine::SaveSerializer serializer;
  AddWorldSaveSurrogates(serializer.Adapters());
  return guard_.Save(serializer, folder, fileName, *this, buildings.empty());
}

bool WorldSaveData::LoadPersistentData(const IPlayerCharacterData& host, std::string_view mapId) {
  return LoadPersistentData(SaveFolder::Current(), SaveFolder::SaveNameOf(host), mapId);
}

bool WorldSaveData::LoadPersistentData(const Engine::PersistentDataFolder& folder, std::string_view saveName,
                                       std::string_view mapId) {
  std::string fileName;
  if (!WorldFileName(saveName, mapId, fileName)) return false;
  Engine::SaveSerializer serializer;
  AddWorldSaveSurrogates(serializer.Adapters());
  std::optional<WorldSaveData> read = guard_.Load<WorldSaveData>(serializer, folder, fileName);
  // An absent file clears the list, so buildings of a map loaded earlier do not carry over. A
  // throwing Load skips this line and keeps them.
  buildings = read ? std::move(read->buildings) : std::vector<BuildingSaveData>();
  return true;
}

bool WorldSaveData::LoadFailed(const Engine::PersistentDataFolder& folder, std::string_view saveName,
                               std::string_view mapId) const {
  std::string why;
  // Checked first because WorldFileName throws for an unsafe part; unlike a save or load, this
  // query logs nothing.
  if (!SaveFileNames::IsSafeSaveName(saveName, &why) || !SaveFileNames::IsSafeMapId(mapId, &why)) return false;
  return guard_.LoadFailed(folder, SaveFileNames::WorldFileName(saveName, mapId));
}

}  // namespace Varkendel
