/*
 * Saves bottom-up RGBA pixels as a PNG by having stb walk the rows backwards, which needs no
 * flipped copy, and puts the result in place with a rename.
 */
#include "engine/window/PngFile.h"

#include <stb_image_write.h>

#include <system_error>

namespace Engine {

bool PngFile::Write(const std::filesystem::path& path, int32_t width, int32_t height,
                    const std::vector<uint8_t>& rgbaBottomUp) {
  if (width < 1 || height < 1 || rgbaBottomUp.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return false;
  // For 2x3 pixels the stride is 8, so `top` lies at byte 16 and stb reads the rows at 16, 8 and
  // 0.
  const int stride = width * 4;
  // The last row first: from the bottom row's start with a negative stride.
  const uint8_t* top = rgbaBottomUp.data() + static_cast<size_t>(height - 1) * static_cast<size_t>(stride);
  std::filesystem::path temporary = path;
  temporary += ".writing";
  if (!stbi_write_png(temporary.c_str(), width, height, 4, top, -stride)) {
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
  return !ec;
}

}  // namespace Engine
