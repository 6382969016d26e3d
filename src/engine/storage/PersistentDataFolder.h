#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Replaces the file at `path` with `bytes` through a temporary sibling that is flushed, then
// renamed over it: a crash leaves the old file or the new one, never a mix. `beforeRename` is a
// test hook (throwing from it aborts the replace and keeps the old file). Throws StorageError.
void ReplaceFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                           const std::function<void(const std::filesystem::path& temp)>& beforeRename = {});

// The folder where a game keeps what it writes (preferences, save files). Callers name files
// relative to it: a name is one or more plain components joined by "/"; absolute names, empty
// components, "." and "..", backslashes and NUL are refused (std::invalid_argument), so outside
// input can never reach a file elsewhere. File-system failures throw StorageError.
class PersistentDataFolder {
 public:
  // The per-user default: $XDG_DATA_HOME/roadhaven, else ~/.local/share/roadhaven.
  static std::filesystem::path DefaultRoot();

  explicit PersistentDataFolder(std::filesystem::path root = DefaultRoot());

  const std::filesystem::path& Root() const { return root_; }
  // The full path of a valid name (for messages and for libraries that open files themselves).
  std::filesystem::path PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  // Names of the regular files directly in the folder that match `pattern` ("*" and "?" only, see
  // NamePattern.h; no separators), sorted by their bytes. A missing folder lists nothing.
  std::vector<std::string> List(std::string_view pattern) const;
  // The file's bytes; nullopt when there is no such file.
  std::optional<std::vector<uint8_t>> Read(std::string_view name) const;
  // The same for a file from outside: one larger than `maxBytes` throws StorageError before
  // anything is read.
  std::optional<std::vector<uint8_t>> Read(std::string_view name, size_t maxBytes) const;
  // Writes the file in place (created or truncated). A crash meanwhile can leave a partial file;
  // anything that must stay whole goes through Replace.
  void Write(std::string_view name, std::span<const uint8_t> bytes) const;
  void Write(std::string_view name, std::string_view text) const;
  // Atomic replace: the bytes go to a temporary sibling that is flushed to disk and then renamed
  // over the file, so after a crash the file holds either its old or its new content.
  void Replace(std::string_view name, std::span<const uint8_t> bytes) const;
  void Replace(std::string_view name, std::string_view text) const;
  // True when a file was removed; a missing file is not an error.
  bool Delete(std::string_view name) const;
  // Moves the file aside to "<name>.<tag>" (or "<name>.<tag>-<n>" when that is taken; never over an
  // existing file) and returns the new name; empty when it could not be moved. Never throws.
  std::string KeepAside(std::string_view name, std::string_view tag) const;

  // Removes the temporaries an interrupted Replace left behind (IsReplaceTemporaryName), in the
  // folder and its sub-folders, except one a writer still holds. Nothing else is touched. Run
  // once when the folder is taken into use; returns how many were removed. Never throws: a
  // failure is logged.
  size_t RemoveStaleTemporaryFiles() const;
  // True for the exact name Replace gives its temporary sibling: "." + file name + "." + six
  // letters or digits + ".tmp".
  static bool IsReplaceTemporaryName(std::string_view name);

  // Test hook: called with the temporary file just before Replace renames it; throwing from it
  // simulates a failure at that point (the temporary file is removed, the old file is untouched).
  std::function<void(const std::filesystem::path& temporary)> beforeReplaceRename;

  // Throws std::invalid_argument unless `name` is a valid relative name (see above).
  static void CheckName(std::string_view name);
  // Throws std::invalid_argument unless `name` is one plain component (no "/").
  static void CheckPlainName(std::string_view name);

 private:
  void EnsureParent(const std::filesystem::path& path) const;
  std::filesystem::path root_;
};

}  // namespace Engine
