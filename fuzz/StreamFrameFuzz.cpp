// The TLS transport's frame reader: the input arrives in pieces (the first byte sets their
// length, as a peer's TCP stream may be cut anywhere), and every whole frame is taken until the
// reader needs more or refuses the stream.

#include <algorithm>

#include "FuzzSupport.h"
#include "engine/net/StreamFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t piece = static_cast<size_t>(data[0] % 32) + 1;
  Engine::StreamFrameReader reader(1024);
  for (size_t at = 1; at < size; at += piece) {
    reader.Append(std::span<const uint8_t>(data + at, std::min(piece, size - at)));
    Engine::StreamFrameReader::Kind kind{};
    std::span<const uint8_t> body;
    Engine::StreamFrameReader::Result result;
    while ((result = reader.Next(kind, body)) == Engine::StreamFrameReader::Result::Frame) {
      if (body.size() > reader.MaxMessageSize()) __builtin_trap();
    }
    if (result != Engine::StreamFrameReader::Result::NeedMore) break;
  }
  return 0;
}
