#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

// PNG files of RGBA pixels (through stb). Rows are given bottom row first, as the screen's.
class PngFile {
 public:
  // Writes to a temporary file beside `path` and renames it, so a failed write leaves no half
  // picture. False when the pixels do not match the size or the file cannot be written.
  static bool Write(const std::filesystem::path& path, int32_t width, int32_t height,
                    const std::vector<uint8_t>& rgbaBottomUp);
};

}  // namespace Engine
