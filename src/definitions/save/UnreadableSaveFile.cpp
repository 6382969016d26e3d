/*
 * Delegates to the folder, fixing the "unreadable" label that set-aside save files carry.
 */
#include "definitions/save/UnreadableSaveFile.h"

#include "engine/storage/PersistentDataFolder.h"

namespace Varkendel {

std::string UnreadableSaveFile::KeepAside(const Engine::PersistentDataFolder& folder, std::string_view fileName) {
  return folder.KeepAside(fileName, "unreadable");
}

}  // namespace Varkendel
