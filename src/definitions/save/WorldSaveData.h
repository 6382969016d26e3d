#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "definitions/save/BuildingSaveData.h"
#include "definitions/save/GuardedSaveFile.h"

namespace Engine {
class PersistentDataFolder;
}

class IPlayerCharacterData;

namespace Varkendel {

// The placed buildings of one map, kept in the hosting player's world file of that map
// ("<saveName>_world_<mapId>.sav"). Only the host record's save name is used.
//
// Saving goes through an atomic replace. A world file that cannot be read is moved aside and
// reported (UnreadableSaveFileError); `buildings` then keeps what it held, and saving no
// buildings for that map is refused until a load or a save with buildings succeeds.
class WorldSaveData {
 public:
  std::vector<BuildingSaveData> buildings;

  // False (logged) when refused: an unsafe save name or map id, or an empty state over a file
  // that failed to load. File-system errors throw Engine::StorageError.
  bool SavePersistentData(const IPlayerCharacterData& host, std::string_view mapId);
  bool SavePersistentData(const Engine::PersistentDataFolder& folder, std::string_view saveName,
                          std::string_view mapId);
  // Replaces `buildings` with the file's contents; no file means no buildings. False (logged,
  // nothing read) for an unsafe save name or map id.
  bool LoadPersistentData(const IPlayerCharacterData& host, std::string_view mapId);
  bool LoadPersistentData(const Engine::PersistentDataFolder& folder, std::string_view saveName,
                          std::string_view mapId);

  bool LoadFailed(const Engine::PersistentDataFolder& folder, std::string_view saveName, std::string_view mapId) const;

 private:
  GuardedSaveFile guard_;
};

}  // namespace Varkendel
