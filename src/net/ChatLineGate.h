#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/net/NetTypes.h"

namespace Varkendel {

// The server's caps on the chat lines of each connection: a line's length, and how many lines
// a connection sends within a few seconds. A refused line reaches nobody; its sender is told why.
class ChatLineGate {
 public:
  static constexpr size_t kMaxCharacters = 200;  // of UTF-8 text
  static constexpr size_t kMaxLines = 5;         // within kWindowSeconds
  static constexpr double kWindowSeconds = 5.0;

  enum class Verdict : uint8_t { Pass, TooLong, TooFast };

  // Whether the connection's line at `now` (seconds) passes; a line that passes is counted.
  Verdict Check(Engine::ConnectionId connection, const std::string& text, double now);
  // The connection left: its count goes.
  void Forget(Engine::ConnectionId connection) { sent_.erase(connection); }
  // What the sender sees of a refusal.
  static std::string RefusalText(Verdict verdict);
  static size_t CharacterCount(const std::string& text);

 private:
  std::unordered_map<Engine::ConnectionId, std::deque<double>> sent_;
};

}  // namespace Varkendel
