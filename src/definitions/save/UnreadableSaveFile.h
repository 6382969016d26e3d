#pragma once

#include <string>
#include <string_view>

#include "engine/storage/SaveErrors.h"

namespace Engine {
class PersistentDataFolder;
}

namespace Varkendel {

// A save file that could not be read. It was kept under another name (see KeepAside) so a later
// save of an empty state cannot overwrite what it held.
class UnreadableSaveFileError : public Engine::SaveError {
 public:
  UnreadableSaveFileError(std::string fileName, std::string keptAs, const std::string& cause)
      : Engine::SaveError("save file '" + fileName + "' cannot be read (" + cause + "); kept as '" + keptAs + "'"),
        fileName_(std::move(fileName)),
        keptAs_(std::move(keptAs)) {}
  const std::string& FileName() const { return fileName_; }
  // Empty when the file could not be moved aside either (it is then left where it was).
  const std::string& KeptAs() const { return keptAs_; }

 private:
  std::string fileName_;
  std::string keptAs_;
};

class UnreadableSaveFile {
 public:
  // Moves `fileName` aside to "<fileName>.unreadable" (or "<fileName>.unreadable-<n>" when that
  // is taken; never over an existing file) and returns the new name; empty when it could not.
  // The new name no longer ends in ".sav", so no listing picks it up again.
  static std::string KeepAside(const Engine::PersistentDataFolder& folder, std::string_view fileName);
};

}  // namespace Varkendel
