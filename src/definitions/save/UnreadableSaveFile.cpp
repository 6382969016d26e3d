#include "definitions/save/UnreadableSaveFile.h"

#include <unistd.h>

#include <cerrno>

#include "engine/storage/PersistentDataFolder.h"

namespace Varkendel {

std::string UnreadableSaveFile::KeepAside(const Engine::PersistentDataFolder& folder, std::string_view fileName) {
  const std::string base = std::string(fileName) + ".unreadable";
  const std::string from = folder.PathOf(fileName).string();
  constexpr int kMaxTries = 1000;
  for (int n = 0; n < kMaxTries; ++n) {
    std::string name = n == 0 ? base : base + "-" + std::to_string(n);
    const std::string to = folder.PathOf(name).string();
    // link + unlink never replaces an existing file, which rename would.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return name;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace Varkendel
