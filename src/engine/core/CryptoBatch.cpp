#include "engine/core/CryptoBatch.h"

#include <openssl/crypto.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include "engine/core/Random.h"

namespace Engine {

namespace {

// Bumped in a forked child, whose threads' batches are copies of the parent's: they are dropped.
std::atomic<uint32_t> forkGeneration{0};

void AfterForkInChild() { forkGeneration.fetch_add(1, std::memory_order_relaxed); }

struct Batch {
  std::array<uint8_t, CryptoBatch::kBytes> bytes{};
  size_t next = CryptoBatch::kBytes;  // spent: the first draw fills it
  uint32_t generation = 0;

  Batch() = default;
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch() { OPENSSL_cleanse(bytes.data(), bytes.size()); }

  void Refill() {
    static std::once_flag watchForks;
    std::call_once(watchForks, [] {
      if (pthread_atfork(nullptr, nullptr, AfterForkInChild) != 0)
        throw std::runtime_error("CryptoBatch: cannot watch for forks");
    });
    generation = forkGeneration.load(std::memory_order_relaxed);
    CryptoRandom::Bytes(bytes);
    next = 0;
  }
};

thread_local Batch batch;

}  // namespace

void CryptoBatch::NonZeroBytes(std::span<uint8_t> out) {
  Batch& b = batch;
  if (b.generation != forkGeneration.load(std::memory_order_relaxed)) b.next = kBytes;
  for (uint8_t& o : out) {
    // Passing over zeros leaves the other 255 values equally likely, as drawing again does.
    do {
      if (b.next == kBytes) b.Refill();
      o = b.bytes[b.next];
      b.bytes[b.next++] = 0;
    } while (o == 0);
  }
}

}  // namespace Engine
