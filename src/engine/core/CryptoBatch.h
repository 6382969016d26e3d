#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine {

// Strong random bytes for many short draws (record ids): each thread takes kBytes at a time
// from the system's source (CryptoRandom) and hands them out from that batch. A byte is handed
// out once and wiped from the batch; a forked child never reuses its parent's batch.
class CryptoBatch {
 public:
  static constexpr size_t kBytes = 2048;

  // Bytes that are never zero, as CryptoRandom::NonZeroBytes gives them.
  static void NonZeroBytes(std::span<uint8_t> out);
};

}  // namespace Engine
