#include "engine/core/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

void KeepFreedHeap() {
#if defined(__GLIBC__)
  constexpr int kKeptTop = 256 << 20;       // freed memory at the heap's top kept this far
  constexpr int kLargestOnHeap = 32 << 20;  // blocks up to this size come from the heap, not a mapping
  mallopt(M_TRIM_THRESHOLD, kKeptTop);
  mallopt(M_MMAP_THRESHOLD, kLargestOnHeap);
#endif
}

}  // namespace Engine
