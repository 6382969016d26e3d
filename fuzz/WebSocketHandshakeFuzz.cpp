// The web-socket transport's opening handshake: the bytes a peer sends before its first frame,
// read as a client's upgrade request and as a server's answer, once the head's end is found.

#include <string_view>

#include "FuzzSupport.h"
#include "engine/net/WebSocketHandshake.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace Hs = Engine::WebSocketHandshake;
  size_t headSize = 0;
  if (Hs::FindHead(std::span<const uint8_t>(data, size), headSize) != Hs::Head::Complete) return 0;
  if (headSize > size || headSize > Hs::kMaxHeadBytes) __builtin_trap();
  const std::string_view head(reinterpret_cast<const char*>(data), headSize);
  std::string key, problem;
  int status = 0;
  if (Hs::ParseRequest(head, key, status, problem)) {
    if (key.size() != 24) __builtin_trap();
  } else if (problem.empty() || (status != 400 && status != 426)) {
    __builtin_trap();
  }
  problem.clear();
  if (!Hs::ParseResponse(head, "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=", problem) && problem.empty()) __builtin_trap();
  return 0;
}
