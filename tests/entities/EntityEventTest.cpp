/*
 * Checks that EntityEvent keeps its subscribers straight while threads add and remove them at the
 * same time, and that one failing subscriber does not affect the others.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "kinds/entity/EntityEvent.h"

namespace {

using Varkendel::EntityEvent;

TEST(EntityEventTest, SubscribersAddedFromManyThreadsAtOnceAreAllKept) {
  EntityEvent<int> event;
  std::atomic<int> sum{0};
  constexpr int kThreads = 4;
  constexpr int kEach = 250;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) event.Add([&](int v) { sum += v; });
    });
  for (std::thread& t : threads) t.join();
  event.Invoke(1);
  // 4 threads * 250 subscribers, each adding the value 1 once, give 1000; a lost subscription
  // would lower the sum.
  EXPECT_EQ(sum.load(), kThreads * kEach);
}

TEST(EntityEventTest, RemovingWhileOthersAddKeepsExactlyTheOthers) {
  EntityEvent<> event;
  std::vector<EntityEvent<>::Handle> early;
  int calls = 0;
  for (int i = 0; i < 200; ++i) early.push_back(event.Add([&] { ++calls; }));
  std::thread remover([&] {
    for (auto h : early) EXPECT_TRUE(event.Remove(h));
  });
  std::thread adder([&] {
    // Late subscribers add 1000 and early ones 1, so an early one that survived would show in the
    // last digits: 200001 instead of 200000. A plain int is enough for the counter, since
    // subscribers run only in Invoke, after both threads are joined.
    for (int i = 0; i < 200; ++i) event.Add([&] { calls += 1000; });
  });
  remover.join();
  adder.join();
  event.Invoke();
  EXPECT_EQ(calls, 200 * 1000);
  EXPECT_FALSE(event.Remove(early.front()));
}

TEST(EntityEventTest, ASubscriberThatThrowsDoesNotStopTheOthersAndAnEmptyEventIsNotRaised) {
  EntityEvent<> event;
  EXPECT_TRUE(event.Empty());
  int calls = 0;
  event.Add([] { throw std::runtime_error("broken subscriber"); });
  const auto h = event.Add([&] { ++calls; });
  event.Invoke();
  EXPECT_EQ(calls, 1);
  event.Clear();
  EXPECT_TRUE(event.Empty());
  event.Invoke();
  EXPECT_EQ(calls, 1);
  // Clear has already dropped this subscriber, so its handle no longer removes anything.
  EXPECT_FALSE(event.Remove(h));
}

}  // namespace
