#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A sound decoded from Ogg Vorbis bytes (libvorbisfile): 16-bit samples, channels interleaved.
struct DecodedClip {
  int32_t channels = 0;
  int32_t frequency = 0;
  std::vector<int16_t> samples;
  float Length() const {
    return channels > 0 && frequency > 0 ? static_cast<float>(samples.size()) / static_cast<float>(channels * frequency)
                                         : 0.0f;
  }
};

class OggClip {
 public:
  // Clips longer than this many seconds are refused (a corrupt header can claim anything).
  static constexpr int32_t kMaxSeconds = 600;

  // False, with the reason in `error`, for bytes that are not a mono or stereo Vorbis stream.
  static bool Decode(const std::vector<uint8_t>& bytes, DecodedClip& out, std::string& error);
};

}  // namespace Engine
