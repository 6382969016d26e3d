// Long sound clips (music) as the window streams them: opened or refused with a reason, then read
// a piece at a time to the end, rewound and read again; a stream never gives more frames than
// asked for, and holds one or two channels at 8 to 192 kHz.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/window/OggStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
  std::string error;
  const std::unique_ptr<Engine::OggStream> stream = Engine::OggStream::Open(bytes, error);
  if (!stream) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (stream->Channels() < 1 || stream->Channels() > 2 || stream->Frequency() < 8000 || stream->Frequency() > 192000)
    std::abort();
  constexpr size_t kPiece = 1024;
  constexpr size_t kMaxFrames = size_t{1} << 20;  // a bound on the work per input, not on the clip
  std::vector<int16_t> buffer(kPiece * 2);
  for (int pass = 0; pass < 2; ++pass) {
    size_t total = 0;
    while (total < kMaxFrames) {
      const size_t got = stream->Read(buffer.data(), kPiece);
      if (got > kPiece) std::abort();
      if (got == 0) break;
      total += got;
    }
    if (!stream->Rewind()) break;
  }
  return 0;
}
