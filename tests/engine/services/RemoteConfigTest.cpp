/*
 * Tests the RemoteConfig service against a scripted backend and a hand-driven clock, so neither
 * network nor waiting is involved. A fetch runs on a worker, its result is taken over in a step of
 * the world, and the values become readable only after activation. The fixture's helpers wrap that
 * order: first wait for the worker, then step. Throttling, caching, cancelling and the checks on
 * fetched values are each covered, and the last tests look at a service without a backend and at
 * conversions between value kinds.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/services/FakeRemoteConfigBackend.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceTestSupport.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<FakeRemoteConfigBackend>();
    // The service takes ownership below; this pointer stays for scripting results and counting
    // fetches.
    fake = backend.get();
    remote.SetBackend(std::move(backend));
    RemoteConfigSettings settings;
    // Throttle and cache times follow this clock, so a test moves time by adding to clock.now.
    settings.clock = clock.Function();
    remote.Configure(settings);
    // Between them the defaults cover the four kinds: integer, real, flag and text. A key's
    // default also sets which kind of remote value it accepts.
    remote.SetDefaultsAsync({{"fuelCost", RemoteValue::FromInt(10)},
                             {"raceMult", RemoteValue::FromDouble(1.0)},
                             {"trafficCars", RemoteValue::FromInt(20)},
                             {"overrideVehiclePhysics", RemoteValue::FromBool(false)},
                             {"storeName", RemoteValue::FromString("main")}});
  }

  // Joins the worker (the fake answers at once), then lets the main loop take the result.
  void Settle() {
    // A failed assertion leaves only this function, not the test that called it. The callers
    // therefore check for themselves whether their completion ran.
    ASSERT_TRUE(remote.WaitForWorker(5s));
    world.Step(0.016f);
  }

  // Starts a fetch and returns its outcome once the main loop has delivered it. The result must be
  // pushed to the fake beforehand, since the worker may ask for it right away. If no completion
  // ran, the test is marked failed and Canceled is returned in place of an empty optional.
  AsyncOutcome FetchAndSettle(std::chrono::seconds cacheAge = 0s) {
    std::optional<AsyncOutcome> outcome;
    remote.FetchAsync(cacheAge, [&](AsyncOutcome o) { outcome = o; });
    Settle();
    EXPECT_TRUE(outcome.has_value());
    return outcome.value_or(AsyncOutcome::Canceled);
  }

  // Returns whether activation put new values in place. No worker takes part, so a single step is
  // enough to deliver the completion.
  bool ActivateAndSettle() {
    std::optional<bool> activated;
    remote.ActivateAsync([&](AsyncOutcome, bool a) { activated = a; });
    world.Step(0.016f);
    EXPECT_TRUE(activated.has_value());
    return activated.value_or(false);
  }

  World world;
  RemoteConfig& remote = world.Service<RemoteConfig>();
  FakeRemoteConfigBackend* fake = nullptr;
  Testing::ManualClock clock;
};

TEST_F(RemoteConfigTest, DefaultsStayWhenTheFetchFails) {
  bool defaultsDone = false;
  remote.SetDefaultsAsync({{"fuelCost", RemoteValue::FromInt(10)}, {"raceMult", RemoteValue::FromDouble(1.0)}},
                          [&](AsyncOutcome) { defaultsDone = true; });
  EXPECT_FALSE(defaultsDone) << "completions wait for the main loop";
  world.Step(0.016f);
  EXPECT_TRUE(defaultsDone);

  fake->Push(RemoteFetchResult::Failed("no network"));
  EXPECT_EQ(FetchAndSettle(), AsyncOutcome::Faulted);
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error);
  // A failed fetch leaves nothing to activate, so the defaults remain in force.
  EXPECT_FALSE(ActivateAndSettle());
  EXPECT_EQ(remote.GetLong("fuelCost"), 10);
  EXPECT_DOUBLE_EQ(remote.GetDouble("raceMult"), 1.0);
  EXPECT_EQ(remote.GetValue("fuelCost").Source(), RemoteValueSource::Default);
  // A key with neither a remote value nor a default still reads without an error: its source is
  // Static and its number is 0.
  EXPECT_EQ(remote.GetValue("noSuchKey").Source(), RemoteValueSource::Static);
  EXPECT_EQ(remote.GetLong("noSuchKey"), 0);
}

TEST_F(RemoteConfigTest, FetchOverridesTwoKeysOnTheMainLoopAfterTheWorker) {
  fake->Push(RemoteFetchResult::Ok({{"fuelCost", 12}, {"raceMult", 1.1}}));
  std::optional<AsyncOutcome> outcome;
  std::thread::id completedOn;
  remote.FetchAsync(0s, [&](AsyncOutcome o) {
    outcome = o;
    completedOn = std::this_thread::get_id();
  });
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Pending);
  ASSERT_TRUE(remote.WaitForWorker(5s));
  EXPECT_EQ(fake->FetchCount(), 1);
  EXPECT_FALSE(outcome.has_value()) << "the worker hands its result to the main loop";
  // Still pending although the worker is done: the status changes on the main loop, together with
  // the completion.
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Pending);

  world.Step(0.016f);
  ASSERT_EQ(outcome, AsyncOutcome::Completed);
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(remote.Info().fetchTime, clock.now);
  EXPECT_EQ(remote.GetLong("fuelCost"), 10) << "fetched values wait for activation";

  EXPECT_TRUE(ActivateAndSettle());
  EXPECT_EQ(remote.GetLong("fuelCost"), 12);
  EXPECT_DOUBLE_EQ(remote.GetDouble("raceMult"), 1.1);
  // The double 1.1 narrows to exactly the float literal 1.1f, so float callers can compare for
  // equality.
  EXPECT_EQ(static_cast<float>(remote.GetDouble("raceMult")), 1.1f);
  EXPECT_EQ(remote.GetValue("raceMult").Source(), RemoteValueSource::Remote);
  EXPECT_EQ(remote.GetLong("trafficCars"), 20) << "a key without a remote value reads its default";
  EXPECT_FALSE(ActivateAndSettle()) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, AServerThrottleHoldsUntilItsEnd) {
  fake->Push(RemoteFetchResult::ThrottledFor(30s));
  EXPECT_EQ(FetchAndSettle(), AsyncOutcome::Faulted);
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(remote.Info().throttledEndTime, clock.now + 30s);

  // One second of the 30 is left, so the fetch is refused. No new result was pushed, because the
  // backend must not be asked.
  clock.now += 29s;
  EXPECT_EQ(FetchAndSettle(), AsyncOutcome::Faulted);
  EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(fake->FetchCount(), 1) << "a throttled fetch does not reach the backend";

  // Now exactly at the end time: the throttle no longer holds at that moment.
  clock.now += 1s;
  fake->Push(RemoteFetchResult::Ok({{"fuelCost", 11}}));
  EXPECT_EQ(FetchAndSettle(), AsyncOutcome::Completed);
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Success);
}

// The limit is two fetches in 600 seconds. They happen at 0 and 10 seconds, and the third try at
// 20 seconds is refused. The throttle ends at 600, when the oldest fetch leaves the window, not at
// 620.
TEST_F(RemoteConfigTest, TooManyFetchesInTheWindowAreThrottled) {
  RemoteConfigSettings settings;
  settings.clock = clock.Function();
  settings.fetchLimit = 2;
  settings.fetchWindow = 600s;
  remote.Configure(settings);
  const auto first = clock.now;
  for (int i = 0; i < 2; ++i) {
    fake->Push(RemoteFetchResult::Ok({{"fuelCost", 11 + i}}));
    EXPECT_EQ(FetchAndSettle(), AsyncOutcome::Completed);
    clock.now += 10s;
  }
  EXPECT_EQ(FetchAndSettle(), AsyncOutcome::Faulted);
  EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(remote.Info().throttledEndTime, first + 600s);
  EXPECT_EQ(fake->FetchCount(), 2);
}

struct IgnoredCase {
  const char* key;
  nlohmann::json remote;
  const char* expectedRead;  // the key's string read after activation: its default
  RemoteValueSource source = RemoteValueSource::Default;
};

TEST_F(RemoteConfigTest, ValuesOfTheWrongTypeOrRangeAreIgnoredWithAWarning) {
  // The range applies to the remote value on activation; 500 lies outside 0 to 100, so the default
  // of 20 stays.
  remote.SetKeyRange("trafficCars", 0, 100);
  const IgnoredCase cases[] = {
      {"fuelCost", "lots", "10"},                              // text in an integer key
      {"raceMult", true, "1"},                                 // a flag in a real key
      {"overrideVehiclePhysics", 1, "false"},                  // a number in a flag key
      {"storeName", 5, "main"},                                // a number in a text key
      {"trafficCars", 500, "20"},                              // outside the key's range
      {"unknownList", {1, 2}, "", RemoteValueSource::Static},  // no default and not a value
  };
  nlohmann::json values = nlohmann::json::object();
  // All the bad values travel in one fetch, which shows that one refused key does not stop the
  // others from being checked.
  for (const auto& c : cases) values[c.key] = c.remote;
  fake->Push(RemoteFetchResult::Ok(values));
  ASSERT_EQ(FetchAndSettle(), AsyncOutcome::Completed);
  // Capture starts after the fetch, so the exact count below covers only the warnings given by
  // activation, one for each case.
  LogCapture capture;
  // Activation still counts as done although not one of the values was accepted.
  EXPECT_TRUE(ActivateAndSettle());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(remote.GetString(c.key), c.expectedRead);
    EXPECT_EQ(remote.GetValue(c.key).Source(), c.source);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, std::string("\"") + c.key + "\" ignored"));
  }
  EXPECT_EQ(capture.Count(LogLevel::Warning), std::size(cases));
}

TEST_F(RemoteConfigTest, AcceptedValuesKeepTheirKind) {
  // A 64-bit remote integer is kept whole (the caller narrows it); an integer serves a real key.
  fake->Push(RemoteFetchResult::Ok({{"fuelCost", (int64_t{1} << 32) + 10}, {"raceMult", 2}, {"extra", "x"}}));
  ASSERT_EQ(FetchAndSettle(), AsyncOutcome::Completed);
  EXPECT_TRUE(ActivateAndSettle());
  EXPECT_EQ(remote.GetLong("fuelCost"), (int64_t{1} << 32) + 10);
  EXPECT_EQ(static_cast<int32_t>(remote.GetLong("fuelCost")), 10);
  EXPECT_DOUBLE_EQ(remote.GetDouble("raceMult"), 2.0);
  EXPECT_EQ(remote.GetString("extra"), "x");
}

TEST_F(RemoteConfigTest, ACachedFetchDoesNotReachTheBackend) {
  fake->Push(RemoteFetchResult::Ok({{"fuelCost", 12}}));
  ASSERT_EQ(FetchAndSettle(), AsyncOutcome::Completed);
  clock.now += 60s;
  // The last fetch is 60 seconds old and up to 3600 are allowed, so it completes without asking
  // the backend. With an age of 0, as below, the backend is asked again.
  EXPECT_EQ(FetchAndSettle(3600s), AsyncOutcome::Completed);
  EXPECT_EQ(fake->FetchCount(), 1);
  fake->Push(RemoteFetchResult::Ok({{"fuelCost", 13}}));
  EXPECT_EQ(FetchAndSettle(0s), AsyncOutcome::Completed);
  EXPECT_EQ(fake->FetchCount(), 2);
}

TEST_F(RemoteConfigTest, APendingFetchRefusesASecondAndCanBeCanceled) {
  // Keeps the worker inside the backend, so the first fetch is certainly still pending when the
  // second one is made.
  fake->Hold();
  fake->Push(RemoteFetchResult::Ok({{"fuelCost", 99}}));
  std::optional<AsyncOutcome> first;
  std::optional<AsyncOutcome> second;
  remote.FetchAsync(0s, [&](AsyncOutcome o) { first = o; });
  remote.FetchAsync(0s, [&](AsyncOutcome o) { second = o; });
  // Steps without waiting for the worker, which is held. The refusal of the second fetch needs no
  // worker and arrives here.
  world.Step(0.016f);
  EXPECT_EQ(second, AsyncOutcome::Faulted);
  EXPECT_FALSE(first.has_value());
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Pending);

  // The order matters: cancelled before the worker is let go, the result of 99 arrives too late
  // and has to be dropped.
  remote.CancelFetch();
  fake->Release();
  Settle();
  EXPECT_EQ(first, AsyncOutcome::Canceled);
  EXPECT_NE(remote.Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_FALSE(ActivateAndSettle());
  EXPECT_EQ(remote.GetLong("fuelCost"), 10);
}

// An exception thrown on the worker ends as an ordinary failed fetch with its message in the log;
// it does not escape the thread.
TEST_F(RemoteConfigTest, ABackendThatThrowsFaultsTheFetch) {
  fake->PushThrow("socket closed");
  LogCapture capture;
  EXPECT_EQ(FetchAndSettle(), AsyncOutcome::Faulted);
  EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "socket closed"));
}

TEST(RemoteConfigService, WithoutABackendTheFetchFails) {
  World world;
  RemoteConfig& remote = world.Service<RemoteConfig>();
  std::optional<AsyncOutcome> outcome;
  remote.FetchAsync(0s, [&](AsyncOutcome o) { outcome = o; });
  // No WaitForWorker here: without a backend the failure is ready for the very next step.
  world.Step(0.016f);
  EXPECT_EQ(outcome, AsyncOutcome::Faulted);
  EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error);
}

// Reads convert instead of failing. Text is trimmed before it is parsed, and text that is no
// number gives 0. Fractions are cut towards zero, so -2.7 gives -2 and not -3, and 1e300 is
// clamped to the largest 64-bit integer. Flags ignore case, and 0.1 is written in its short form.
TEST(RemoteValueReads, EveryReadGivesItsKind) {
  EXPECT_EQ(RemoteValue::FromString(" 42 ").LongValue(), 42);
  EXPECT_EQ(RemoteValue::FromString("2.9").LongValue(), 2);
  EXPECT_EQ(RemoteValue::FromString("abc").LongValue(), 0);
  EXPECT_EQ(RemoteValue::FromDouble(1e300).LongValue(), INT64_MAX);
  EXPECT_EQ(RemoteValue::FromDouble(-2.7).LongValue(), -2);
  EXPECT_DOUBLE_EQ(RemoteValue::FromString("0.25").DoubleValue(), 0.25);
  EXPECT_TRUE(RemoteValue::FromString("TRUE").BooleanValue());
  EXPECT_FALSE(RemoteValue::FromString("no").BooleanValue());
  EXPECT_EQ(RemoteValue::FromBool(true).LongValue(), 1);
  EXPECT_EQ(RemoteValue::FromDouble(0.1).StringValue(), "0.1");
  EXPECT_EQ(RemoteValue().StringValue(), "");
}

}  // namespace
}  // namespace Engine
