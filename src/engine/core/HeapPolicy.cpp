#include "engine/core/HeapPolicy.h"

// Any C library header names the library (__GLIBC__); asked before one is read, the answer is
// always no and the policy would quietly do nothing.
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Engine {

namespace {
constexpr int kKeptTop = 256 << 20;       // freed memory at the heap's top kept this far
constexpr int kLargestOnHeap = 32 << 20;  // blocks up to this size come from the heap, not a mapping
}  // namespace

bool KeepFreedHeap() {
#if defined(__GLIBC__)
  const bool trim = mallopt(M_TRIM_THRESHOLD, kKeptTop) == 1;
  const bool map = mallopt(M_MMAP_THRESHOLD, kLargestOnHeap) == 1;
  return trim && map;
#else
  return false;
#endif
}

bool UseLargePageHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  constexpr int kRoom = 1 << 30;        // the heap grows by this much at once, and keeps it at its top
  constexpr uintptr_t kPage = 2 << 20;  // the system's large page
  if (mallopt(M_TOP_PAD, kRoom) != 1) return false;
  // One block from the heap itself (not a mapping of its own) grows the heap by the room; freed,
  // it leaves the room at the heap's top for the blocks to come.
  if (mallopt(M_MMAP_THRESHOLD, kRoom) != 1) return false;
  void* probe = std::malloc(kLargestOnHeap);
  const bool mapped = mallopt(M_MMAP_THRESHOLD, kLargestOnHeap) == 1;
  if (probe == nullptr) return false;
  const auto start = reinterpret_cast<uintptr_t>(probe);
  std::free(probe);
  const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
  const uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
  const uintptr_t last = end & ~(kPage - 1);
  if (!mapped || last <= first) return false;
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the heap's own range, as the system gave it
  return madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0;
#else
  return false;
#endif
}

}  // namespace Engine
