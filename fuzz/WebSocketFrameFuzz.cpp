// The web-socket transport's frame reader: the first byte picks the side the frames come from
// (a client's are masked) and the length of the pieces the stream arrives in (as a peer's TCP
// stream may be cut anywhere); every message and control frame is taken until the reader needs
// more or refuses the stream.

#include <algorithm>

#include "FuzzSupport.h"
#include "engine/net/WebSocketFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool fromClient = (data[0] & 0x80) != 0;
  const size_t piece = static_cast<size_t>(data[0] % 32) + 1;
  Engine::WebSocketFrameReader reader(1024, fromClient);
  using Result = Engine::WebSocketFrameReader::Result;
  for (size_t at = 1; at < size; at += piece) {
    reader.Append(std::span<const uint8_t>(data + at, std::min(piece, size - at)));
    std::span<const uint8_t> body;
    Result result;
    while ((result = reader.Next(body)) != Result::NeedMore && result != Result::TooLong &&
           result != Result::Malformed) {
      if (result == Result::Message && body.size() > reader.MaxMessageSize()) __builtin_trap();
      if (result != Result::Message && body.size() > Engine::WebSocketFrames::kMaxControlBody) __builtin_trap();
    }
    if (result != Result::NeedMore) {
      if (reader.RefusalCode() == 0 || reader.Problem().empty()) __builtin_trap();
      break;
    }
    // The reader holds at most one frame's header and body beyond what it handed out.
    if (reader.Buffered() > reader.MaxMessageSize() + Engine::WebSocketFrames::kMaxHeaderBytes + piece)
      __builtin_trap();
  }
  return 0;
}
