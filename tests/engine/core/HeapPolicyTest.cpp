// The start-up heap policy. On the C library that has the settings the heap takes them: a list of
// a few megabytes then comes from the heap instead of a mapping of its own, which the next world
// would fault in again. The address sanitizer's heap takes no settings, and the call says so.
// A server's large-page heap: the room the heap grew by is marked for the system's large pages,
// so the blocks after the call lie in a range the system backs with them.
#include "engine/core/HeapPolicy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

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

// The flags of the mapping that holds `address`, from the process's own map ("" when none does).
[[maybe_unused]] std::string MappingFlagsOf(const void* address) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  std::ifstream maps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(maps, line)) {
    uintptr_t start = 0;
    uintptr_t end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> start >> dash >> end && dash == '-' && line.find(':') > line.find(' ')) {
      inside = start <= at && at < end;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line;
    }
  }
  return "";
}

TEST(HeapPolicy, AServersHeapLiesOnLargePages) {
#if defined(HEAP_POLICY_TEST_ASAN)
  EXPECT_FALSE(UseLargePageHeap());
#elif defined(__GLIBC__)
  ASSERT_TRUE(KeepFreedHeap());
  ASSERT_TRUE(UseLargePageHeap());
  // The room starts at the first large page past the heap's old top: the block's middle is in it.
  const std::unique_ptr<char[]> block(new char[size_t{8} << 20]);
  char* middle = block.get() + (size_t{4} << 20);
  *middle = 1;
  EXPECT_NE(MappingFlagsOf(middle).find(" hg"), std::string::npos) << MappingFlagsOf(middle);
#else
  EXPECT_FALSE(UseLargePageHeap());
#endif
}

}  // namespace
}  // namespace Engine
