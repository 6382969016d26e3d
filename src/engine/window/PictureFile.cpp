/*
 * Turns the bytes of an image file into bottom-up RGBA. It asks stb for the size alone first, and
 * decodes only when both sides are within the limit, then copies the pixels out of stb's buffer
 * into the picture's own vector.
 */
#include "engine/window/PictureFile.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

namespace Engine {

std::optional<RgbaPicture> PictureFile::Decode(std::span<const uint8_t> bytes, std::string& error, int32_t maxSide) {
  // stb takes the length as an int, so a size above INT_MAX could not be passed on.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    error = bytes.empty() ? "an empty file" : "a file too large to read";
    return std::nullopt;
  }
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
    error = "not a picture stb can read";
    return std::nullopt;
  }
  if (w < 1 || h < 1 || w > maxSide || h > maxSide) {
    error = "a picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels, over the side limit of " +
            std::to_string(maxSide);
    return std::nullopt;
  }
  stbi_set_flip_vertically_on_load(1);  // texture rows run bottom up
  // The 4 asks stb for RGBA whatever the file holds; `channels` still reports the file's own
  // count, so it must not size the copy.
  uint8_t* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    error = std::string("not a picture stb can read") + (reason ? std::string(" (") + reason + ")" : "");
    return std::nullopt;
  }
  RgbaPicture picture;
  picture.width = w;
  picture.height = h;
  picture.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  std::memcpy(picture.pixels.data(), pixels, picture.pixels.size());
  stbi_image_free(pixels);
  return picture;
}

}  // namespace Engine
