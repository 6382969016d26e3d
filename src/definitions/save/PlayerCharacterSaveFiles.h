#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "definitions/character/PlayerCharacterData.h"

namespace Engine {
class PersistentDataFolder;
}

namespace Varkendel {

// Character files: one "<saveName>.sav" per player character in the persistent data folder
// (the current world's, or the one given).
//
// Saves write a stamped copy of the record by atomic replace (a crash keeps the old file whole).
// A save name is used only when SaveFileNames calls it safe, so a name from a profile or a peer
// never reaches a file elsewhere nor another kind of save file; the caller makes it safe first
// (SaveFileNames::MakeSafeSaveName). Loads read the whole file before anything is copied into
// the caller's record, then clean the record as one from outside (summon object ids cleared,
// weapon-set index clamped) and repair it against the current game data
// (PlayerCharacterDataExtension::ValidateCharacterData).
class PlayerCharacterSaveFiles {
 public:
  // False when nothing was written: a record without id (silently), or an unsafe save name or
  // file name (logged). File-system errors throw Engine::StorageError.
  static bool SavePersistentCharacterData(const IPlayerCharacterData& record);
  static bool SavePersistentCharacterData(const Engine::PersistentDataFolder& folder,
                                          const IPlayerCharacterData& record);
  // To the given file in the folder, which must be "<safe name>.sav".
  static bool SavePersistentCharacterData(const IPlayerCharacterData& record, std::string_view fileName);
  static bool SavePersistentCharacterData(const Engine::PersistentDataFolder& folder,
                                          const IPlayerCharacterData& record, std::string_view fileName);

  // Reads the file into `record` and returns it. No file (or an unsafe file name, logged)
  // leaves the record untouched; a file that cannot be read throws Engine::SaveError (or
  // Engine::StorageError) and leaves it untouched too.
  static IPlayerCharacterData& LoadPersistentCharacterData(IPlayerCharacterData& record, std::string_view fileName);
  static IPlayerCharacterData& LoadPersistentCharacterData(const Engine::PersistentDataFolder& folder,
                                                           IPlayerCharacterData& record, std::string_view fileName);

  // Every character file of the folder, in name order, each record's save name that of its file
  // (a different name written inside is logged and replaced). Storage and world files are not
  // character files; a file that cannot be read is logged and skipped.
  static std::vector<std::shared_ptr<PlayerCharacterData>> LoadAllPersistentCharacterData();
  static std::vector<std::shared_ptr<PlayerCharacterData>> LoadAllPersistentCharacterData(
      const Engine::PersistentDataFolder& folder);

  // True when a file was removed. No record, an empty or unsafe name: a warning, nothing deleted.
  static bool DeletePersistentCharacterData(const IPlayerCharacterData* record);
  static bool DeletePersistentCharacterData(std::string_view saveName);
  static bool DeletePersistentCharacterData(const Engine::PersistentDataFolder& folder, std::string_view saveName);
};

// Orders characters by their last-save stamp; Desc() puts the newest first.
class PlayerCharacterDataLastUpdateComparer {
 public:
  int32_t sortMultiplier = 1;

  virtual ~PlayerCharacterDataLastUpdateComparer() = default;
  PlayerCharacterDataLastUpdateComparer& Asc() {
    sortMultiplier = 1;
    return *this;
  }
  PlayerCharacterDataLastUpdateComparer& Desc() {
    sortMultiplier = -1;
    return *this;
  }
  // -1, 0 or 1 (times the multiplier).
  virtual int32_t Compare(const IPlayerCharacterData& x, const IPlayerCharacterData& y) const;
  // For std::sort.
  template <class P>
  bool operator()(const P& x, const P& y) const {
    return Compare(*x, *y) < 0;
  }
};

}  // namespace Varkendel
