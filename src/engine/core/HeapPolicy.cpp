#include "engine/core/HeapPolicy.h"

// Any C library header defines __GLIBC__ on glibc: without one first, the test below never holds.
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Engine {

#if defined(__GLIBC__)
namespace {

constexpr int kKeptTop = 256 << 20;       // the heap's top is given back past this (down to kHeapStep)
constexpr int kLargestOnHeap = 32 << 20;  // blocks up to this size come from the heap, not a mapping
constexpr int kHeapStep = 2047 << 20;     // address room the heap takes at once (faulted in as used)
constexpr uintptr_t kLargePage = uintptr_t{2} << 20;

// A large world's objects lie over a heap of gigabytes, and in pages of 4 KiB each object's parts
// cost a page-table walk as well as a cache miss. The heap takes its room in steps of two gigabytes
// (only what is touched becomes memory), and the room is marked for the system's large pages,
// which it hands out on the first touch of each 2 MiB.
void AdviseLargePages() {
  mallopt(M_TOP_PAD, kHeapStep);
  const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
  // Larger than what the heap's top holds now, so the heap grows by it and the step (volatile:
  // a block never used could be left out by the compiler).
  void* volatile probe = std::malloc(kLargestOnHeap / 2);
  std::free(probe);
  const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
  const uintptr_t start = (before + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t end = after & ~(kLargePage - 1);
  if (after > before && end > start)
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);  // only a hint: ignored where unsupported
}

}  // namespace
#endif

void KeepFreedHeap() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, kKeptTop);
  mallopt(M_MMAP_THRESHOLD, kLargestOnHeap);
  AdviseLargePages();
#endif
}

}  // namespace Engine
