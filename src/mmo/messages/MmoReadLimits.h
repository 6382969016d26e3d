#pragma once

#include <cstddef>

namespace Varkendel::MMO {

// Caps of the multi-server readers: a text or list over its cap is a malformed message.
struct MmoReadLimits {
  // Names, ids, tokens, addresses, scene names, hashes.
  static constexpr size_t kMaxTextBytes = 1024;
  // A character list answer holds at most this many characters.
  static constexpr size_t kMaxCharacters = 256;
  // What the "SerializeCreateCharacterExtra" hooks may add to a create request.
  static constexpr size_t kMaxCreateExtraBytes = 4096;
};

}  // namespace Varkendel::MMO
