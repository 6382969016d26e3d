#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace GameAssets::Scripts::Progress {

// The save name of a profile: a reversible escape of the profile's name that is safe as a file
// name on every file system the game runs on. Lower-case ASCII letters, digits and "-" stand as
// they are; an upper-case letter becomes "^" and its lower-case form; every other byte becomes
// "~" and two lower-case hex digits. So two profile names map to two save names, also where file
// names ignore letter case, and no save name holds "_" (never "_world_" or "_storage"), "." or a
// path separator.
class ProfileSaveName {
 public:
  static std::string Escape(std::string_view profileName);
  // The profile name back; nullopt for text no escape produces.
  static std::optional<std::string> Unescape(std::string_view saveName);
  // The profile's character file: "<escaped name>.sav" in `folder`.
  static std::filesystem::path CharacterSaveFilePath(const std::filesystem::path& folder, std::string_view profileName);
};

}  // namespace GameAssets::Scripts::Progress
