// When an instance's map server is done: a table of player counts seen over time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mmo/servers/InstanceIdleWatch.h"

namespace Varkendel::MMO {
namespace {

// One call to the watch: the player count at a time in seconds, and whether the instance should
// then be done.
struct Seen {
  double at;
  size_t players;
  bool due;
};

// The rows feed one watch and build on each other, so they stand in rising time. A player last
// seen at 1 and gone at 5 makes the end due at 5 + 10 = 15, and 14.9 is still too early.
struct Case {
  const char* name;
  std::vector<Seen> seen;  // idle 10 s, first player 30 s, started at 0
};

TEST(InstanceIdleWatchTest, EndsOnlyAfterTheIdleTimeSinceTheLastPlayerOrWithoutAFirstOne) {
  const std::vector<Case> cases = {
      {"no player: the first one's wait, not the idle time", {{9.9, 0, false}, {29.9, 0, false}, {30, 0, true}}},
      {"a player who left: the idle time from the frame it was gone",
       {{1, 1, false}, {5, 0, false}, {14.9, 0, false}, {15, 0, true}}},
      {"a player back within the idle time starts it again",
       {{1, 1, false}, {2, 0, false}, {11, 1, false}, {20, 0, false}, {29.9, 0, false}, {30, 0, true}}},
      {"players staying never end it", {{1, 2, false}, {100, 1, false}, {1000, 3, false}}},
      {"once due it stays due", {{30, 0, true}, {31, 1, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new watch for each case, since a watch that was due once stays due.
    InstanceIdleWatch watch(10, 30);
    watch.Start(0);
    for (const Seen& s : c.seen) EXPECT_EQ(watch.Observe(s.players, s.at), s.due) << "at " << s.at;
  }
}

TEST(InstanceIdleWatchTest, AStartAgainForgetsAnEarlierEnd) {
  InstanceIdleWatch watch(10, 30);
  watch.Start(0);
  // Forty seconds without a player is past the 30 s wait, so the watch is due before it is started
  // again.
  ASSERT_TRUE(watch.Observe(0, 40));
  watch.Start(50);
  EXPECT_FALSE(watch.Observe(0, 60));
  EXPECT_FALSE(watch.HadPlayer());
  // The wait counts from the second start: 50 + 30 = 80, while 60 was only 10 s in.
  EXPECT_TRUE(watch.Observe(0, 80));
}

}  // namespace
}  // namespace Varkendel::MMO
