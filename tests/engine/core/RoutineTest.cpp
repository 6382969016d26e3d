/*
 * Checks when routines started on a component resume, stop or fail, by stepping small worlds by
 * hand. Time moves only through Step and StepFrames, so the deltas passed there decide which waits
 * end and in which frame. The routines report through references to locals of the test, so those
 * locals must outlive the last step that can resume a routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

struct Host : Behaviour {};

// The coroutine's frame holds only a reference to the log, so the caller's vector must still exist
// at each resume.
Routine Steps(std::vector<std::string>& log) {
  log.push_back("begin");
  co_await WaitForNextFrame();
  log.push_back("frame");
  co_await WaitForSeconds(1.0f);
  log.push_back("seconds");
}

TEST(Routines, RunSynchronouslyToFirstWait) {
  World world;
  Host* host = GameObject::Create(world, "h")->AddComponent<Host>();
  std::vector<std::string> log;
  RoutineHandle h = host->StartCoroutine(Steps(log));
  // By the time StartCoroutine returns, the body has run up to its first wait, with no step taken.
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(host->IsRoutineRunning(h));
  world.Step(0.1f);
  EXPECT_EQ(log.back(), "frame");
  world.StepFrames(9, 0.1f);  // 0.9 s of the 1 s wait
  EXPECT_EQ(log.back(), "frame");
  // Brings the wait to 1.1 s. Ten steps of 0.1f could round to either side of 1 s, so the checks
  // stand at nine and eleven.
  world.StepFrames(2, 0.1f);
  EXPECT_EQ(log.back(), "seconds");
  EXPECT_FALSE(host->IsRoutineRunning(h));
}

TEST(Routines, TinyTimeScaleAdvancesRealTimeWaitsOnly) {
  World world;
  world.GetTime().timeScale = 1e-6f;
  Host* host = GameObject::Create(world, "h")->AddComponent<Host>();
  bool realDone = false, gameDone = false;
  // The lambda captures nothing and takes its state as a parameter: parameters live in the
  // coroutine's frame, while the closure is a temporary gone after this statement, and captures
  // would dangle at the first resume.
  host->StartCoroutine([](bool& done) -> Routine {
    co_await WaitForSecondsRealtime(0.2f);
    done = true;
  }(realDone));
  host->StartCoroutine([](bool& done) -> Routine {
    co_await WaitForSeconds(0.2f);
    done = true;
  }(gameDone));
  world.StepFrames(30, 1.0f / 60.0f);  // 0.5 s of real time
  EXPECT_TRUE(realDone);
  // At this scale 0.2 s of game time would take 200,000 s of real time.
  EXPECT_FALSE(gameDone);
  // The tolerance is a fifth of the expected value, so a clock that dropped such small steps and
  // stayed at 0 would fail.
  EXPECT_NEAR(world.GetTime().time, 0.5e-6, 1e-7);
  EXPECT_EQ(world.GetTime().fixedStepCount, 0);
}

TEST(Routines, NestedRoutineContinuesItsCaller) {
  World world;
  Host* host = GameObject::Create(world, "h")->AddComponent<Host>();
  std::vector<std::string> log;
  auto inner = [](std::vector<std::string>& l) -> Routine {
    l.push_back("inner");
    co_await WaitForNextFrame();
    l.push_back("inner done");
  };
  auto instant = [](std::vector<std::string>& l) -> Routine {
    l.push_back("instant");
    co_return;
  };
  host->StartCoroutine([](std::vector<std::string>& l, auto in, auto inst) -> Routine {
    // Ends without suspending, so the outer routine goes straight on into the next call, still
    // inside StartCoroutine.
    co_await inst(l);
    co_await in(l);
    l.push_back("outer done");
  }(log, inner, instant));
  EXPECT_EQ(log, (std::vector<std::string>{"instant", "inner"}));
  world.Step(0.01f);
  // One step both ends the inner routine and resumes its caller; the caller does not wait a
  // further frame.
  EXPECT_EQ(log, (std::vector<std::string>{"instant", "inner", "inner done", "outer done"}));
}

TEST(Routines, WaitUntilWhileAndEndOfFrameAndFixedUpdate) {
  World world;
  Host* host = GameObject::Create(world, "h")->AddComponent<Host>();
  int flag = 0;
  std::vector<std::string> log;
  host->StartCoroutine([](int& f, std::vector<std::string>& l) -> Routine {
    co_await WaitUntil([&f] { return f >= 2; });
    l.push_back("until");
    co_await WaitWhile([&f] { return f < 3; });
    l.push_back("while");
    co_await WaitForEndOfFrame();
    l.push_back("end of frame");
    co_await WaitForFixedUpdate();
    l.push_back("fixed");
  }(flag, log));
  world.Step(0.01f);
  EXPECT_TRUE(log.empty());
  // Ends the first wait (2 >= 2) but not the second, which holds while the flag is below 3.
  flag = 2;
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"until"}));
  flag = 3;
  world.Step(0.01f);  // while ends, then end of the same frame
  EXPECT_EQ(log, (std::vector<std::string>{"until", "while", "end of frame"}));
  // The three steps before made 0.03 s, of which one 0.02 s physics step used 0.02. The 0.01 left
  // and this 0.005 make 0.015, still short; the 0.02 after it brings 0.035 and a physics step.
  world.Step(0.005f);  // not enough for a physics step
  EXPECT_EQ(log.size(), 3u);
  world.Step(0.02f);
  EXPECT_EQ(log.back(), "fixed");
}

// A wait condition may end its own routine, or every routine of its host, and start others: the
// condition (and what it captured) stays alive until it has returned.
TEST(Routines, WaitConditionThatStopsItsOwnRoutine) {
  World world;
  Host* host = GameObject::Create(world, "h")->AddComponent<Host>();
  std::vector<std::string> log;
  for (int round = 0; round < 2; ++round) {
    // Passed by reference because the handle exists only once StartCoroutine has returned; the
    // condition reads it later, during a step.
    RoutineHandle self;
    const bool stopAll = round == 1;
    self = host->StartCoroutine([](Host* h, RoutineHandle& me, bool all, std::vector<std::string>& l) -> Routine {
      std::string captured(64, 'x');  // heap-held, so a freed condition shows under the sanitizer
      // Named, not written inside the co_await: the compiler destroys temporaries of a co_await
      // expression twice.
      auto condition = [h, &me, all, &l, captured] {
        if (all) h->StopAllCoroutines();
        else h->StopCoroutine(me);
        // Started after the stop, so even StopAllCoroutines must leave this one running.
        h->StartCoroutine([](std::vector<std::string>& log2) -> Routine {
          co_await WaitForNextFrame();
          log2.push_back("started by the condition");
        }(l));
        // Reads the capture after the stop, when a condition destroyed along with its routine
        // would already be gone.
        l.push_back("condition " + captured.substr(0, 1));
        return true;
      };
      // The condition returns true, which would normally resume the routine; being stopped must
      // win, so the line after this never reaches the log.
      co_await WaitUntil(condition);
      l.push_back("resumed after being stopped");
    }(host, self, stopAll, log));
    world.Step(0.01f);
    // The first step runs the condition; this one ends the frame wait of the routine it started.
    world.Step(0.01f);
    EXPECT_FALSE(host->IsRoutineRunning(self));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"condition x", "started by the condition", "condition x",
                                           "started by the condition"}));
}

TEST(Routines, StopAndHostDestructionEndRoutines) {
  World world;
  GameObject* go = GameObject::Create(world, "h");
  Host* host = go->AddComponent<Host>();
  int ticks = 0;
  auto ticker = [](int& t) -> Routine {
    // Far more rounds than the test steps, so a ticker ends only by being stopped or losing its
    // host.
    for (int i = 0; i < 1000; ++i) {
      ++t;
      co_await WaitForNextFrame();
    }
  };
  RoutineHandle a = host->StartCoroutine(ticker(ticks));
  host->StartCoroutine(ticker(ticks));
  EXPECT_EQ(ticks, 2);
  host->StopCoroutine(a);
  world.Step(0.01f);
  // Two ticks came from the starts and one from the routine that was not stopped.
  EXPECT_EQ(ticks, 3);
  Destroy(go);
  world.Step(0.01f);  // the remaining one ticks once more, then its host goes
  world.StepFrames(3, 0.01f);
  EXPECT_EQ(ticks, 4);
  // Counts the routines of the whole world, so neither the stopped one nor the destroyed host's is
  // still held.
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, DeactivatingTheHostStopsItsRoutines) {
  World world;
  GameObject* go = GameObject::Create(world, "h");
  Host* host = go->AddComponent<Host>();
  bool done = false;
  host->StartCoroutine([](bool& d) -> Routine {
    co_await WaitForNextFrame();
    d = true;
  }(done));
  go->SetActive(false);
  world.StepFrames(2, 0.01f);
  EXPECT_FALSE(done);
  // On an inactive host the returned handle tests false, even for a routine that has no waits.
  EXPECT_FALSE(host->StartCoroutine([]() -> Routine { co_return; }()));
}

TEST(Routines, ExceptionEndsRoutineWithLog) {
  World world;
  Host* host = GameObject::Create(world, "h")->AddComponent<Host>();
  LogCapture log;
  bool after = false;
  host->StartCoroutine([](bool& a) -> Routine {
    co_await WaitForNextFrame();
    throw std::runtime_error("routine broke");
    a = true;
  }(after));
  // The exception must not leave StepFrames: it ends the routine in the first frame, and the
  // second runs without it.
  world.StepFrames(2, 0.01f);
  EXPECT_FALSE(after);
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "routine broke"));
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, InvokeAndCancel) {
  World world;
  Host* host = GameObject::Create(world, "h")->AddComponent<Host>();
  int calls = 0, repeats = 0;
  host->Invoke([&] { ++calls; }, 0.5f);
  // Adds 100 so that a cancelled call that still ran would show as 101, not 1.
  uint64_t cancelled = host->Invoke([&] { calls += 100; }, 0.5f);
  host->CancelInvoke(cancelled);
  host->Invoke([&] { ++repeats; }, 0.0f, 0.25f);
  world.StepFrames(10, 0.1f);  // 1 s
  EXPECT_EQ(calls, 1);
  // Calls fall due at 0, 0.25, 0.5, 0.75 and 1 s. The last lies on the edge of ten 0.1f steps, so
  // rounding may leave it out.
  EXPECT_GE(repeats, 4);
  EXPECT_LE(repeats, 5);
  // Without an id it cancels what is left, here the repeating call, which would otherwise go on.
  host->CancelInvoke();
  EXPECT_FALSE(host->IsInvoking());
}

}  // namespace
}  // namespace Engine
