/*
 * Writes and reads whole files for service backends; writing reports trouble by exception, reading
 * by a false result and a message.
 */
#include "engine/services/ServiceFiles.h"

#include "engine/storage/PersistentDataFolder.h"

#include <fstream>
#include <system_error>

namespace Engine::ServiceFiles {

void WriteAtomically(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path folder = path.parent_path();
  // A bare file name has an empty parent, so there is no folder to create.
  if (!folder.empty()) std::filesystem::create_directories(folder);
  ReplaceFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
}

bool ReadLimited(const std::filesystem::path& path, size_t maxBytes, std::string& out, std::string& error) {
  out.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no file " + path.string();
    return false;
  }
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read " + path.string() + ": " + ec.message();
    return false;
  }
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > maxBytes) {
    error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string();
    return false;
  }
  out.resize(static_cast<size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  // The file can shrink after its size was taken; a partial read is then discarded rather than
  // returned.
  if (static_cast<size_t>(in.gcount()) != out.size()) {
    out.clear();
    error = "short read of " + path.string();
    return false;
  }
  return true;
}

}  // namespace Engine::ServiceFiles
