#pragma once

#include <string_view>
#include <vector>

#include "definitions/save/GuardedSaveFile.h"
#include "definitions/save/StorageCharacterItem.h"

namespace Engine {
class PersistentDataFolder;
}

class IPlayerCharacterData;

namespace Varkendel {

// The items of every storage of the hosting player's game, kept in "<saveName>_storage.sav".
// Only the host record's save name is used.
//
// Saving goes through an atomic replace. A storage file that cannot be read is moved aside and
// reported (UnreadableSaveFileError); `storageItems` then keeps what it held, and saving no
// items is refused until a load or a save with items succeeds.
class StorageSaveData {
 public:
  std::vector<StorageCharacterItem> storageItems;

  // False (logged) when refused: an unsafe save name, or an empty state over a file that failed
  // to load. File-system errors throw Engine::StorageError.
  bool SavePersistentData(const IPlayerCharacterData& host);
  bool SavePersistentData(const Engine::PersistentDataFolder& folder, std::string_view saveName);
  // Replaces `storageItems` with the file's contents; no file means empty storages. False
  // (logged, nothing read) for an unsafe save name.
  bool LoadPersistentData(const IPlayerCharacterData& host);
  bool LoadPersistentData(const Engine::PersistentDataFolder& folder, std::string_view saveName);

  bool LoadFailed(const Engine::PersistentDataFolder& folder, std::string_view saveName) const;

 private:
  GuardedSaveFile guard_;
};

}  // namespace Varkendel
