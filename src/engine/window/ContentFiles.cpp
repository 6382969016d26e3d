/*
 * Maps content names to paths under a root folder and reads whole files, with an empty optional
 * for each refusal.
 */
#include "engine/window/ContentFiles.h"

#include <fstream>
#include <iterator>

namespace Engine {

std::optional<std::filesystem::path> ContentFiles::Resolve(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  const std::filesystem::path relative(name);
  // Joining with a rooted path would replace root_ in full or in part, so such names stop here.
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
  // Compares whole path components, so a name like a..b passes.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  return root_ / relative;
}

std::optional<std::vector<uint8_t>> ContentFiles::Read(std::string_view name) const {
  const auto path = Resolve(name);
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes;
}

}  // namespace Engine
