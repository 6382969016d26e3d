#include "engine/core/SmallBlocks.h"

#include <new>

#include "engine/core/Prefetch.h"

// Under the address sanitizer the lists stay out of the way, so that it sees every free.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_SMALL_BLOCKS_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_SMALL_BLOCKS_OFF 1
#endif
#endif

namespace Engine::detail {

void* SmallBlockLists::Allocate(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  if (FreeBlock* b = heads_[c]) {
    // The next block of the class is wherever its object lived: ask for it now, so a run of
    // allocations (a large world being made) does not wait on each block one after another.
    heads_[c] = b->next;
    Prefetch(b->next);
    --counts_[c];
    keptBytes_ -= ClassBytes(c);
    return b;
  }
  return ::operator new(ClassBytes(c));
}

void SmallBlockLists::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t c = ClassOf(size);
  if (size > kLargest || counts_[c] >= kKeptPerClass || keptBytes_ + ClassBytes(c) > kKeptBytes) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  b->next = heads_[c];
  heads_[c] = b;
  ++counts_[c];
  keptBytes_ += ClassBytes(c);
}

void SmallBlockLists::Release() noexcept {
  for (std::size_t c = 0; c < kClasses; ++c) {
    while (FreeBlock* b = heads_[c]) {
      heads_[c] = b->next;
      ::operator delete(b);
    }
    counts_[c] = 0;
  }
  keptBytes_ = 0;
}

std::size_t SmallBlockLists::Kept() const {
  std::size_t kept = 0;
  for (uint32_t n : counts_) kept += n;
  return kept;
}

#if defined(ENGINE_SMALL_BLOCKS_OFF)

void* AllocateSmall(std::size_t size) { return ::operator new(size); }
void FreeSmall(void* block, std::size_t /*size*/) noexcept { ::operator delete(block); }

#else

namespace {

// Readable to the thread's very end (trivially destructible); once `closed`, blocks go straight
// back to the heap.
struct ThreadLists {
  SmallBlockLists lists;
  bool reaperArmed;
  bool closed;
};
constinit thread_local ThreadLists mine{};

// Hands the thread's kept blocks back when the thread ends.
struct Reaper {
  Reaper() = default;
  Reaper(const Reaper&) = delete;
  Reaper& operator=(const Reaper&) = delete;
  ~Reaper() {
    mine.closed = true;
    mine.lists.Release();
  }
  void Arm() { mine.reaperArmed = true; }
};
thread_local Reaper reaper;

}  // namespace

void* AllocateSmall(std::size_t size) { return mine.lists.Allocate(size); }

void FreeSmall(void* block, std::size_t size) noexcept {
  if (mine.closed) {
    ::operator delete(block);
    return;
  }
  if (!mine.reaperArmed) reaper.Arm();
  mine.lists.Free(block, size);
}

#endif

}  // namespace Engine::detail
