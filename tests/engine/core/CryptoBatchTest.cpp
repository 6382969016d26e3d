#include "engine/core/CryptoBatch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <set>
#include <string>

namespace Engine {
namespace {

// Draws of an odd size walk across several refills of the batch: no byte is zero and no stretch
// is handed out twice (a refill that kept or repeated the spent batch would show here).
TEST(CryptoBatch, DrawsAcrossRefillsAreNonZeroAndNeverRepeat) {
  constexpr size_t kDraw = 7;
  constexpr size_t kDraws = 4 * CryptoBatch::kBytes / kDraw + 3;
  std::set<std::string> seen;
  for (size_t i = 0; i < kDraws; ++i) {
    std::array<uint8_t, kDraw> bytes{};
    CryptoBatch::NonZeroBytes(bytes);
    for (uint8_t b : bytes) ASSERT_NE(b, 0) << "draw " << i;
    EXPECT_TRUE(seen.emplace(reinterpret_cast<const char*>(bytes.data()), bytes.size()).second) << "draw " << i;
  }
}

// A forked child starts from a copy of its parent's batch; it must not hand out the same bytes.
TEST(CryptoBatch, AForkedChildDrawsOtherBytesThanItsParent) {
  std::array<uint8_t, 1> warm{};
  CryptoBatch::NonZeroBytes(warm);  // the batch is filled before the fork
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  std::array<uint8_t, 16> mine{};
  if (child == 0) {
    CryptoBatch::NonZeroBytes(mine);
    const bool sent = ::write(pipeFds[1], mine.data(), mine.size()) == static_cast<ssize_t>(mine.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipeFds[1]);
  CryptoBatch::NonZeroBytes(mine);
  std::array<uint8_t, 16> theirs{};
  const ssize_t got = ::read(pipeFds[0], theirs.data(), theirs.size());
  ::close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(got, static_cast<ssize_t>(theirs.size()));
  EXPECT_NE(std::memcmp(mine.data(), theirs.data(), mine.size()), 0);
}

}  // namespace
}  // namespace Engine
