// Ogg Vorbis sound clips as content names them: decoded, or refused with a reason; a decoded
// clip holds whole frames of one or two channels.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/window/OggClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  const std::vector<uint8_t> bytes(data, data + size);
  Engine::DecodedClip clip;
  std::string error;
  if (!Engine::OggClip::Decode(bytes, clip, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (clip.channels < 1 || clip.channels > 2 || clip.samples.empty()) std::abort();
  return 0;
}
