#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Files a content record names (meshes, pictures, sounds), found under one content folder. A
// name that is absolute or climbs out of the folder ("..") names nothing.
class ContentFiles {
 public:
  explicit ContentFiles(std::filesystem::path root) : root_(std::move(root)) {}

  std::optional<std::filesystem::path> Resolve(std::string_view name) const;
  // The file's bytes; nullopt for a name that resolves to nothing or a file that cannot be read.
  std::optional<std::vector<uint8_t>> Read(std::string_view name) const;
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace Engine
