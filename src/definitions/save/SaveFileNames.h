#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Varkendel {

// Names of the save files in the persistent data folder, and the rule that keeps a save name
// (from a profile or a peer) from ever naming a file elsewhere or another kind of save file:
//   character  <saveName>.sav
//   storage    <saveName>_storage.sav
//   world      <saveName>_world_<mapId>.sav
class SaveFileNames {
 public:
  static constexpr std::string_view kExtension = ".sav";
  static constexpr std::string_view kStorageSuffix = "_storage";
  static constexpr std::string_view kWorldInfix = "_world_";
  static constexpr size_t kMaxNameBytes = 128;

  // Whether `name` may be used as it stands: not empty, at most kMaxNameBytes, no "/" or "\",
  // no control characters, no characters other systems refuse in file names (: * ? " < > |), not
  // starting with "." (hidden and temporary files), and not ending with "_storage" nor holding
  // "_world_" (its character file would be another host's storage or world file).
  static bool IsSafeSaveName(std::string_view name, std::string* reason = nullptr);
  // The same rule for a map id inside a world file name (it may hold "_world_" and "_storage").
  static bool IsSafeMapId(std::string_view mapId, std::string* reason = nullptr);

  // The nearest safe name: refused characters become "_", leading dots become "_", "_world_"
  // becomes "-world-" and a trailing "_storage" becomes "-storage"; cut to kMaxNameBytes on a
  // character boundary. nullopt when nothing usable is left (empty or only replaced characters).
  static std::optional<std::string> MakeSafeSaveName(std::string_view name);

  // The file names; std::invalid_argument for a name (or map id) that is not safe.
  static std::string CharacterFileName(std::string_view saveName);
  static std::string StorageFileName(std::string_view saveName);
  static std::string WorldFileName(std::string_view saveName, std::string_view mapId);

  // What a file in the folder is, by its name exactly.
  static bool IsStorageFileName(std::string_view fileName);
  static bool IsWorldFileName(std::string_view fileName);
  // A "<saveName>.sav" whose save name is safe (so neither a storage nor a world file).
  static bool IsCharacterFileName(std::string_view fileName);
};

}  // namespace Varkendel
