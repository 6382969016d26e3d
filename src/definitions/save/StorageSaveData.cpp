/*
 * Saves and loads the host's storage items as one file. The overloads taking a host record resolve
 * the folder and save name, then call the ones doing the work, which check the name, set up a
 * serializer with the storage adapters and hand over to the guard. The guard member carries the
 * memory of a failed load into later saves, so loads and saves must go through the same object.
 */
#include "definitions/save/StorageSaveData.h"

#include "definitions/save/SaveFileNames.h"
#include "definitions/save/SaveFolder.h"
#include "definitions/save/StorageSaveSurrogates.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveSerializer.h"

namespace Varkendel {

namespace {

// Checks before building, because SaveFileNames::StorageFileName throws on an unsafe name. "hero"
// gives "hero_storage.sav"; "a/b" is logged and refused, and `out` stays as it was.
bool StorageFileName(std::string_view saveName, std::string& out) {
  std::string why;
  if (!SaveFileNames::IsSafeSaveName(saveName, &why)) {
    Engine::Log::Warning("Storage save refused for '" + std::string(saveName) + "': " + why);
    return false;
  }
  out = SaveFileNames::StorageFileName(saveName);
  return true;
}

}  // namespace

bool StorageSaveData::SavePersistentData(const IPlayerCharacterData& host) {
  return SavePersistentData(SaveFolder::Current(), SaveFolder::SaveNameOf(host));
}

bool StorageSaveData::SavePersistentData(const Engine::PersistentDataFolder& folder, std::string_view saveName) {
  std::string fileName;
  if (!StorageFileName(saveName, fileName)) return false;
  Engine::SaveSerializer serializer;
  AddStorageSaveSurrogates(serializer.Adapters());
  // The last argument tells the guard that there is nothing to save, which it refuses after a
  // failed load.
  return guard_.Save(serializer, folder, fileName, *this, storageItems.empty());
}

bool StorageSaveData::LoadPersistentData(const IPlayerCharacterData& host) {
  return LoadPersistentData(SaveFolder::Current(), SaveFolder::SaveNameOf(host));
}

bool StorageSaveData::LoadPersistentData(const Engine::PersistentDataFolder& folder, std::string_view saveName) {
  std::string fileName;
  if (!StorageFileName(saveName, fileName)) return false;
  Engine::SaveSerializer serializer;
  AddStorageSaveSurrogates(serializer.Adapters());
  std::optional<StorageSaveData> read = guard_.Load<StorageSaveData>(serializer, folder, fileName);
  // Only the items are taken from the object read, so this object's guard keeps its state. If Load
  // throws, this line is not reached and the old items remain.
  storageItems = read ? std::move(read->storageItems) : std::vector<StorageCharacterItem>();
  return true;
}

bool StorageSaveData::LoadFailed(const Engine::PersistentDataFolder& folder, std::string_view saveName) const {
  // An unsafe name never gets as far as the guard in a load, so it cannot have a failed one.
  if (!SaveFileNames::IsSafeSaveName(saveName)) return false;
  return guard_.LoadFailed(folder, SaveFileNames::StorageFileName(saveName));
}

}  // namespace Varkendel
