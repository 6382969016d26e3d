#pragma once

#include <cstddef>

namespace Engine {

// Asks the processor to start loading the first `bytes` bytes at `at`, so reads of several
// objects far apart wait for memory once instead of one after another. Only a hint: any address
// is harmless (null, or an object freed since), so a pointer kept just for this needs no upkeep.
inline void Prefetch(const void* at, size_t bytes = 1) {
  const auto* p = static_cast<const char*>(at);
  if (!p) return;
  constexpr size_t kLine = 64;
  for (size_t i = 0; i < bytes; i += kLine) __builtin_prefetch(p + i);
}

}  // namespace Engine
