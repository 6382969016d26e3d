#include "engine/window/OggClip.h"

#include <memory>

#include "engine/window/OggStream.h"

namespace Engine {

bool OggClip::Decode(const std::vector<uint8_t>& bytes, DecodedClip& out, std::string& error) {
  // The stream only reads the bytes while this call runs: it borrows them.
  const std::shared_ptr<const std::vector<uint8_t>> borrowed(&bytes, [](const std::vector<uint8_t>*) {});
  const std::unique_ptr<OggStream> stream = OggStream::Open(borrowed, error);
  if (!stream) return false;
  out.channels = stream->Channels();
  out.frequency = stream->Frequency();
  out.samples.clear();
  const size_t limitFrames = static_cast<size_t>(kMaxSeconds) * static_cast<size_t>(out.frequency);
  const size_t channels = static_cast<size_t>(out.channels);
  constexpr size_t kChunkFrames = 4096;
  // Bounded by the samples kept: every read that gives nothing ends the stream.
  while (out.samples.size() / channels < limitFrames) {
    const size_t old = out.samples.size();
    out.samples.resize(old + kChunkFrames * channels);
    const size_t frames = stream->Read(out.samples.data() + old, kChunkFrames);
    out.samples.resize(old + frames * channels);
    if (frames == 0) break;
  }
  if (out.samples.size() / channels >= limitFrames) {
    error = "longer than " + std::to_string(kMaxSeconds) + " seconds";
    return false;
  }
  if (out.samples.empty()) {
    error = "the stream holds no sound";
    return false;
  }
  return true;
}

}  // namespace Engine
