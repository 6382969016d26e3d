// Picture files content names for drawing, decoded as the window uploads them: a picture within
// the side limit with all its pixels, or a refusal that says why.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "engine/window/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  constexpr int32_t kMaxSide = 256;
  std::string error;
  const auto picture = Engine::PictureFile::Decode(std::span<const uint8_t>(data, size), error, kMaxSide);
  if (!picture) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (picture->width < 1 || picture->height < 1 || picture->width > kMaxSide || picture->height > kMaxSide)
    std::abort();
  if (picture->pixels.size() != static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) * 4)
    std::abort();
  return 0;
}
