// Downloaded pictures as the cash shop's icons arrive: decoded from PNG into a texture within the
// side limit, or refused with a reason; a texture is never larger than the limit.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "engine/render/PngImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  constexpr int32_t kMaxSide = 256;
  std::string error;
  const auto texture = Engine::PngImage::Decode(std::span<const uint8_t>(data, size), error, kMaxSide);
  if (!texture) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  if (!error.empty()) std::abort();
  if (texture->Width() < 1 || texture->Height() < 1 || texture->Width() > kMaxSide || texture->Height() > kMaxSide)
    std::abort();
  return 0;
}
