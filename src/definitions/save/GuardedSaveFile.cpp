/*
 * Turns a failed load into an UnreadableSaveFileError after marking the file and moving it aside.
 */
#include "definitions/save/GuardedSaveFile.h"

namespace Varkendel {

void GuardedSaveFile::Fail(const Engine::PersistentDataFolder& folder, const std::string& fileName,
                           const std::string& cause) {
  // Marked first, so the mark stands even if KeepAside throws.
  failed_.insert(Key(folder, fileName));
  const std::string keptAs = UnreadableSaveFile::KeepAside(folder, fileName);
  throw UnreadableSaveFileError(fileName, keptAs, cause);
}

}  // namespace Varkendel
