// The start-up heap policy. On the C library that has the settings the heap takes them: a list of
// a few megabytes then comes from the heap instead of a mapping of its own, which the next world
// would fault in again. The address sanitizer's heap takes no settings, and the call says so.
#include "engine/core/HeapPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_POLICY_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_POLICY_TEST_ASAN 1
#endif
#endif

namespace Engine {
namespace {

TEST(HeapPolicy, TheHeapTakesItWhereItHasTheSettings) {
#if defined(HEAP_POLICY_TEST_ASAN)
  EXPECT_FALSE(KeepFreedHeap());
#elif defined(__GLIBC__)
  ASSERT_TRUE(KeepFreedHeap());
  // 4 MiB: above the heap's own mapping threshold, below the policy's.
  const size_t mappedBefore = mallinfo2().hblks;
  const std::unique_ptr<char[]> list(new char[size_t{4} << 20]);
  list[0] = 1;
  EXPECT_EQ(mallinfo2().hblks, mappedBefore);
#else
  EXPECT_FALSE(KeepFreedHeap());
#endif
}

}  // namespace
}  // namespace Engine
