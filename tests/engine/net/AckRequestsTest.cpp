/*
 * Checks that a request's callback runs once, whether through a reply from the peer asked, the
 * timeout or that peer's failure. Add returns a nonzero id that Resolve needs along with the peer,
 * and the caller supplies the clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/net/AckRequests.h"

namespace Engine {
namespace {

TEST(AckRequests, AnswersOnceAndOnlyFromThePeerAsked) {
  AckRequests requests;
  std::vector<AckResponseCode> seen;
  const uint32_t a = requests.Add([&](AckResponseCode c, NetReader*) { seen.push_back(c); }, 7, 0);
  const uint32_t b = requests.Add([&](AckResponseCode c, NetReader*) { seen.push_back(c); }, 7, 0);
  EXPECT_NE(a, b);
  EXPECT_NE(a, 0u);
  // A refused reply leaves the request pending, so the right peer can still answer it next.
  EXPECT_FALSE(requests.Resolve(a, AckResponseCode::Success, nullptr, 8));  // another peer
  EXPECT_TRUE(requests.Resolve(a, AckResponseCode::Success, nullptr, 7));
  EXPECT_FALSE(requests.Resolve(a, AckResponseCode::Success, nullptr, 7));  // once
  EXPECT_EQ(requests.PendingCount(), 1u);
  requests.Update(29.9);
  EXPECT_EQ(seen, std::vector<AckResponseCode>{AckResponseCode::Success});
  // Request b was added at time 0; it survives 29.9 and expires at exactly 30.
  requests.Update(30.0);
  EXPECT_EQ(seen, (std::vector<AckResponseCode>{AckResponseCode::Success, AckResponseCode::Timeout}));
  EXPECT_EQ(requests.PendingCount(), 0u);
}

TEST(AckRequests, FailingAPeerTimesOutOnlyItsRequests) {
  AckRequests requests;
  int timeouts = 0;
  requests.Add([&](AckResponseCode c, NetReader*) { timeouts += c == AckResponseCode::Timeout; }, 1, 0);
  requests.Add([&](AckResponseCode c, NetReader*) { timeouts += c == AckResponseCode::Timeout; }, 2, 0);
  requests.FailPeer(1);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(requests.PendingCount(), 1u);
}

}  // namespace
}  // namespace Engine
