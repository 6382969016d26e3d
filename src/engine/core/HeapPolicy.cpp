#include "engine/core/HeapPolicy.h"

// Any C library header names the library (__GLIBC__); asked before one is read, the answer is
// always no and the policy would quietly do nothing.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

bool KeepFreedHeap() {
#if defined(__GLIBC__)
  constexpr int kKeptTop = 256 << 20;       // freed memory at the heap's top kept this far
  constexpr int kLargestOnHeap = 32 << 20;  // blocks up to this size come from the heap, not a mapping
  const bool trim = mallopt(M_TRIM_THRESHOLD, kKeptTop) == 1;
  const bool map = mallopt(M_MMAP_THRESHOLD, kLargestOnHeap) == 1;
  return trim && map;
#else
  return false;
#endif
}

}  // namespace Engine
