/*
 * Checks when Task coroutines resume and how results, exceptions and cancellation reach the code
 * awaiting them. A task runs at its call up to the first wait, and stepping the world carries it
 * on. NextFrame and Delay are given no world, so each test makes one before starting its task.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

Task<int> AddAfterFrames(int a, int b) {
  co_await NextFrame();
  co_await NextFrame();
  co_return a + b;
}

// Takes two frames, then 500 ms, and gives (1 + 2) * 10 = 30.
Task<int> Outer() {
  int x = co_await AddAfterFrames(1, 2);
  co_await Delay(500);
  co_return x * 10;
}

TEST(Tasks, AwaitFramesAndRealTimeDelays) {
  World world;
  Task<int> t = Outer();
  EXPECT_FALSE(t.IsCompleted());
  world.StepFrames(2, 0.1f);
  EXPECT_FALSE(t.IsCompleted());
  world.StepFrames(4, 0.1f);  // 0.4 s of the delay
  EXPECT_FALSE(t.IsCompleted());
  world.GetTime().timeScale = 0;  // real time still runs
  // Brings the delay to 0.6 s although game time stands still.
  world.StepFrames(2, 0.1f);
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_EQ(t.Result(), 30);
}

TEST(Tasks, ExceptionsReachTheAwaiter) {
  World world;
  auto failing = []() -> Task<int> {
    co_await NextFrame();
    throw std::runtime_error("bad load");
  };
  auto awaiting = [&]() -> Task<std::string> {
    try {
      co_await failing();
    } catch (const std::runtime_error& e) {
      co_return std::string("caught ") + e.what();
    }
    co_return std::string("no error");
  };
  Task<std::string> t = awaiting();
  // One step is enough for the throw, the catch in the awaiter and its result.
  world.Step(0.01f);
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_EQ(t.Result(), "caught bad load");
}

TEST(Tasks, ForgottenTaskLogsItsException) {
  World world;
  LogCapture log;
  []() -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("nobody listens");
  }()
              .Forget();
  world.Step(0.01f);
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "nobody listens"));
}

TEST(Tasks, CancellationWakesADelayAndThrows) {
  World world;
  CancellationTokenSource cts;
  bool canceled = false;
  auto t = [](CancellationToken token, bool& c) -> Task<> {
    try {
      // At 0.01 s a step the minute never runs out here, so only the cancellation can end this
      // wait.
      co_await Delay(60'000, token);
    } catch (const OperationCanceled&) {
      c = true;
    }
  }(cts.Token(), canceled);
  world.Step(0.01f);
  EXPECT_FALSE(canceled);
  cts.Cancel();
  world.Step(0.01f);
  EXPECT_TRUE(canceled);
  // The body caught the cancellation itself, so its task counts as a normal success.
  EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST(Tasks, CompletionFromAnotherThreadThroughDispatch) {
  World world;
  TaskCompletionSource<int> source;
  auto t = [](Task<int> inner) -> Task<int> { co_return co_await inner + 1; }(source.GetTask());
  // The worker only queues the call; the result is set, and the awaiter resumed, inside Step.
  std::thread worker([&] { world.Dispatch([&] { source.TrySetResult(41); }); });
  worker.join();
  EXPECT_FALSE(t.IsCompleted());
  world.Step(0.01f);
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_EQ(t.Result(), 42);
  // A source takes one result; later ones are turned down.
  EXPECT_FALSE(source.TrySetResult(0));
}

TEST(Tasks, WorldGoingAwayFreesWaitingTasks) {
  // Declared outside the block so that it outlives the world its coroutine waits in.
  Task<int> t;
  {
    World world;
    t = Outer();
    world.Step(0.01f);
  }
  EXPECT_FALSE(t.IsCompleted());  // and no leak: the sanitizer build checks
}

}  // namespace
}  // namespace Engine
