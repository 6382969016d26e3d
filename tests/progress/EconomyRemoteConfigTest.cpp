/*
 * Drives the economy's remote configuration from a scripted backend through to the applied values,
 * and checks the log lines, the numbers and the identity of the vehicle physics objects. A test
 * queues an answer or holds the backend, creates the economy, then settles the world or steps its
 * frames so that the fetch can finish and hand its values to the main loop. Pointers to the
 * physics objects are taken before that, because replacing the object, not editing it, is how an
 * override shows. The last tests cover duplicate economies, crash capture and the registered keys.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/CrashReports.h"
#include "engine/storage/TempFolder.h"
#include "support/EconomyWorld.h"

namespace GameAssets::Scripts::Economy {
namespace {

using Data::PropertyClassType;
using Data::RacingClubType;
using Data::VehiclePhysicsRuntime;
using Engine::RemoteFetchResult;

class EconomyRemoteConfigTest : public ::testing::Test {
 protected:
  // Has to stay above the world, whose initializer reads the folder's path; members are built in
  // declaration order and destroyed in reverse.
  TempFolder folder;
  EconomyWorld game{folder.Path(), {}};
};

// What one run of the remote chain leaves behind.
struct Outcome {
  const EconomyManager& economy;
  // Both pointers are taken before the world is settled. Comparing them with the current addresses
  // tells whether the presets were replaced.
  const VehiclePhysicsRuntime* playerBefore;
  const VehiclePhysicsRuntime* aiBefore;
};

struct ChainCase {
  const char* name;
  // Runs before the economy is created, so the answer is already waiting when the fetch starts.
  std::function<void(Engine::FakeRemoteConfigBackend&)> script;
  std::vector<std::string> logged;
  // Lines that would show the chain took another branch as well, such as a success line after a
  // failed fetch.
  std::vector<std::string> notLogged;
  std::function<void(const Outcome&)> check;
};

// Checks identity as well as value, because a replacement preset with the same numbers would pass
// the drag check alone.
void KeepsBuiltInPresets(const Outcome& o) {
  EXPECT_EQ(&o.economy.PlayerVehiclePhysics(), o.playerBefore);
  EXPECT_EQ(&o.economy.AiVehiclePhysics(), o.aiBefore);
  EXPECT_FLOAT_EQ(o.economy.PlayerVehiclePhysics().drag, 0.25f);
}

// Runs each case in its own world and applies the same steps to all; only the queued answer and
// the expectations differ.
TEST_F(EconomyRemoteConfigTest, ChainOutcomes) {
  const std::vector<ChainCase> cases = {
      {"faulted fetch reporting an error",
       [](auto& fake) { fake.Push(RemoteFetchResult::Failed("no network")); },
       {"Fetch encountered an error.", "Fetch failed for unknown reason"},
       {"Remote data loaded"},
       [](const Outcome& o) {
         EXPECT_EQ(o.economy.FuelCost(), 10.0f);
         KeepsBuiltInPresets(o);
       }},
      {"throttled",
       [](auto& fake) { fake.Push(RemoteFetchResult::ThrottledFor(std::chrono::seconds(30))); },
       {"Fetch throttled until 2019-12-20T00:00:30Z"},
       {"Remote data loaded", "Fetch failed for unknown reason"},
       [](const Outcome& o) { EXPECT_EQ(o.economy.FuelCost(), 10.0f); }},
      {"override off with physics values",
       [](auto& fake) {
         // The physics values arrive together with a false switch: fuelCost has to go through
         // while the drag of 9 and the AI's abs flag are ignored.
         fake.Push(RemoteFetchResult::Ok(
             {{"overrideVehiclePhysics", false}, {"playerDrag", 9.0}, {"aiAbs", true}, {"fuelCost", 12}}));
       },
       {"Remote data loaded and ready (last fetch time 2019-12-20T00:00:00Z)."},
       {"Fetch encountered an error."},
       [](const Outcome& o) {
         EXPECT_EQ(o.economy.FuelCost(), 12.0f);
         KeepsBuiltInPresets(o);
         EXPECT_FALSE(o.economy.AiVehiclePhysics().abs);
       }},
      {"override on without physics values",
       [](auto& fake) {
         // With the switch on but no physics values sent, new objects are still made, and they
         // carry the same numbers as the built-in presets.
         fake.Push(RemoteFetchResult::Ok({{"overrideVehiclePhysics", true}}));
       },
       {"Remote data loaded"},
       {},
       [](const Outcome& o) {
         const VehiclePhysicsRuntime& player = o.economy.PlayerVehiclePhysics();
         const VehiclePhysicsRuntime& ai = o.economy.AiVehiclePhysics();
         EXPECT_NE(&player, o.playerBefore);
         EXPECT_NE(&ai, o.aiBefore);
         EXPECT_FLOAT_EQ(player.drag, 0.25f);
         EXPECT_FLOAT_EQ(ai.drag, 0.5f);
         EXPECT_FALSE(ai.abs);
         // Steering type and curve have no remote keys, so the new object can only match if they
         // were carried over from the old one.
         EXPECT_EQ(player.steeringType, o.playerBefore->steeringType);
         EXPECT_EQ(player.steeringCurve.Evaluate(75.0f), o.playerBefore->steeringCurve.Evaluate(75.0f));
         // A car set up before the apply keeps the object it was given, unchanged.
         EXPECT_FLOAT_EQ(o.playerBefore->drag, 0.25f);
       }},
      {"override on with physics values, applied as read",
       [](auto& fake) {
         // The negative drag is accepted as it stands, unlike the negative amounts and multipliers
         // in the refusal case below.
         fake.Push(RemoteFetchResult::Ok({{"overrideVehiclePhysics", true}, {"playerDrag", -1.5}, {"aiAbs", true}}));
       },
       {"Remote data loaded"},
       {"refused"},
       [](const Outcome& o) {
         EXPECT_FLOAT_EQ(o.economy.PlayerVehiclePhysics().drag, -1.5f);
         EXPECT_TRUE(o.economy.AiVehiclePhysics().abs);
         EXPECT_FLOAT_EQ(o.economy.AiVehiclePhysics().drag, 0.5f);
       }},
      {"integer beyond 32 bits and a real narrowed",
       [](auto& fake) {
         // (1 << 32) + 10 is 4294967306, whose low 32 bits are 10, the fuel cost expected below.
         fake.Push(RemoteFetchResult::Ok({{"fuelCost", (int64_t{1} << 32) + 10}, {"raceMult", 1.1}}));
       },
       {"Remote data loaded"},
       {},
       [](const Outcome& o) {
         EXPECT_EQ(o.economy.FuelCost(), 10.0f);
         // Compared with the float literal on purpose: 1.1 has no exact binary form, so the
         // narrowed value would not equal the double 1.1.
         EXPECT_EQ(o.economy.Tuning().RaceMult(), 1.1f);
       }},
      {"propertyBaseLevelF has no key; the winning points keys end in a small letter",
       [](auto& fake) {
         // Two spellings of the first-place key are sent with different numbers, so the 9 read
         // back shows which one counts. ClassF stays at 50 although a 7 was sent for it, while
         // ClassE takes its 41.
         fake.Push(RemoteFetchResult::Ok({{"propertyBaseLevelF", 7},
                                          {"propertyBaseLevelE", 41},
                                          {"winningPoints1st", 9},
                                          {"winningPoints1St", 8},
                                          {"winningPoints2nd", 4},
                                          {"winningPoints3rd", 2}}));
       },
       {"Remote data loaded"},
       {},
       [](const Outcome& o) {
         EXPECT_EQ(o.economy.Prices().PropertyBaseLevel(PropertyClassType::ClassF), 50);
         EXPECT_EQ(o.economy.Prices().PropertyBaseLevel(PropertyClassType::ClassE), 41);
         EXPECT_EQ(o.economy.WinningPoints1St(), 9);
         EXPECT_EQ(o.economy.WinningPoints2Nd(), 4);
         EXPECT_EQ(o.economy.WinningPoints3Rd(), 2);
       }},
      {"negative amounts and multipliers refused, the rest applied",
       [](auto& fake) {
         // 1e300 does not fit a float, and 1 << 31 is 2147483648, one above the largest 32-bit
         // integer. Zero is the lowest amount accepted, so onStartCoin becomes 0 without a
         // refusal, and a refused key does not hold back the others.
         fake.Push(RemoteFetchResult::Ok({{"fuelCost", -5},
                                          {"raceMult", -1.0},
                                          {"prizeMultPrime", 1e300},
                                          {"onStartCash", int64_t{1} << 31},
                                          {"parkingMult", 0.75},
                                          {"trafficCars", 30},
                                          {"onStartCoin", 0}}));
       },
       {"\"fuelCost\" refused", "\"raceMult\" refused", "\"prizeMultPrime\" refused", "\"onStartCash\" refused"},
       {"\"parkingMult\" refused", "\"onStartCoin\" refused"},
       [](const Outcome& o) {
         EXPECT_EQ(o.economy.FuelCost(), 10.0f);
         EXPECT_EQ(o.economy.Tuning().RaceMult(), 1.0f);
         EXPECT_EQ(o.economy.Tuning().PrizeMultPrime(), 1.8f);
         EXPECT_EQ(o.economy.OnStartCash(), 20000);
         EXPECT_EQ(o.economy.OnStartCoin(), 0);
         EXPECT_EQ(o.economy.Tuning().ParkingMult(), 0.75f);
         EXPECT_EQ(o.economy.TrafficCars(), 30);
       }},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the world so that it outlives it; the fresh folder also keeps one case's
    // saved data away from the next.
    TempFolder data;
    EconomyWorld world(data.Path(), {});
    c.script(*world.remoteBackend);
    // Starts before the economy is created, so lines written during creation are captured too.
    Engine::LogCapture log;
    EconomyManager* economy = world.CreateEconomy();
    // Must be read before Settle, which may replace both objects.
    const VehiclePhysicsRuntime* player = &economy->PlayerVehiclePhysics();
    const VehiclePhysicsRuntime* ai = &economy->AiVehiclePhysics();
    world.Settle();
    for (const std::string& line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;
    for (const std::string& line : c.notLogged) EXPECT_FALSE(log.Contains(line)) << line;
    c.check(Outcome{*economy, player, ai});
  }
}

// Steps frame by frame instead of settling, to show that a finished fetch changes nothing by
// itself and that the values arrive only through a main loop step.
TEST_F(EconomyRemoteConfigTest, NothingChangesUntilTheMainLoopDrainsItsDispatch) {
  game.remoteBackend->Push(RemoteFetchResult::Ok({{"fuelCost", 12}, {"overrideVehiclePhysics", true}}));
  Engine::LogCapture log;
  EconomyManager* economy = game.CreateEconomy(/*debug=*/true);
  const VehiclePhysicsRuntime* before = &economy->PlayerVehiclePhysics();
  bool applied = false;
  // The bound of ten frames turns a chain that never applies into a failure instead of an endless
  // loop.
  for (int frame = 0; frame < 10 && !applied; ++frame) {
    // The fetch answers on its worker; what it hands over waits for the next frame.
    game.remote.WaitForWorker(std::chrono::seconds(5));
    const bool ready = log.Contains("Remote data loaded and ready");
    // Until the ready line appears, the cost must be 10. Once it has, 10 is accepted only while a
    // dispatch is still pending; with an empty queue the values must already be in.
    EXPECT_EQ(economy->FuelCost(), ready && game.world.PendingDispatches() == 0 ? 12.0f : 10.0f) << frame;
    if (!ready) {
      EXPECT_EQ(&economy->PlayerVehiclePhysics(), before) << frame;
    }
    game.world.Step(1.0f / 60.0f);
    applied = economy->FuelCost() == 12.0f;
    if (applied) {
      // The flag was read before this frame's step, so the ready line has to precede the step that
      // applies the values.
      EXPECT_TRUE(ready) << "applied before the chain reported the values ready";
    }
  }
  EXPECT_TRUE(applied);
  EXPECT_NE(&economy->PlayerVehiclePhysics(), before);
  EXPECT_TRUE(log.Contains("REMOTE CONFIG INIT COMPLETE"));
}

TEST_F(EconomyRemoteConfigTest, APendingFetchIsReportedAndAppliesNothing) {
  // Holding before creation guarantees that the first fetch is still open when Init is called
  // again.
  game.remoteBackend->Hold();
  Engine::LogCapture log;
  EconomyManager* economy = game.CreateEconomy();
  game.world.StepFrames(3, 1.0f / 60.0f);  // the first fetch is running, held by the backend
  ASSERT_TRUE(game.remote.FetchRunning());
  // Asks for the remote values a second time while the first fetch is running, which has to be
  // reported and must apply nothing.
  economy->Init();
  game.world.StepFrames(3, 1.0f / 60.0f);
  EXPECT_TRUE(log.Contains("Latest Fetch call still pending."));
  game.remoteBackend->Release();
  game.Settle();
  EXPECT_EQ(economy->FuelCost(), 10.0f);
  EXPECT_FALSE(log.Contains("Remote data loaded"));
}

TEST_F(EconomyRemoteConfigTest, ASecondEconomyIsDestroyedWithoutASecondFetch) {
  game.remoteBackend->Push(RemoteFetchResult::Ok({{"fuelCost", 12}}));
  EconomyManager* first = game.CreateEconomy();
  game.Settle();
  // The reference tests false once its object is destroyed; a raw pointer would be left dangling
  // after Settle and could not be checked.
  const Engine::Ref<EconomyManager> second(game.CreateEconomy());
  game.Settle();
  EXPECT_EQ(EconomyManager::Instance(), first);
  EXPECT_FALSE(second) << "the second economy was not destroyed";
  // Counts fetches over both economies, so the duplicate must have been dropped without starting
  // its own.
  EXPECT_EQ(game.remoteBackend->FetchCount(), 1);
  EXPECT_EQ(first->FuelCost(), 12.0f);
}

TEST_F(EconomyRemoteConfigTest, CrashCaptureGoesOffAtTheFirstFrameBeforeTheFetch) {
  // Switched on explicitly because this is shared state that an earlier test may have left off;
  // without it the later check could pass for the wrong reason.
  Engine::CrashReports::Instance().SetCaptureUnhandledExceptions(true);
  game.CreateEconomy();
  EXPECT_TRUE(Engine::CrashReports::Instance().CaptureUnhandledExceptions()) << "not at creation";
  EXPECT_EQ(game.remoteBackend->FetchCount(), 0);
  game.Settle();
  EXPECT_FALSE(Engine::CrashReports::Instance().CaptureUnhandledExceptions());
  EXPECT_EQ(game.remoteBackend->FetchCount(), 1);
}

// No answer is queued, so the keys, kinds and defaults seen here come from registration and not
// from fetched data.
TEST_F(EconomyRemoteConfigTest, RegistersEveryKeyWithItsKind) {
  game.CreateEconomy();
  game.Settle();
  const std::vector<std::string> keys = game.remote.Keys();
  // The total catches a key added or dropped without notice, and has to be updated with the set of
  // keys.
  EXPECT_EQ(keys.size(), 300u);
  struct Key {
    const char* key;
    Engine::RemoteValueKind kind;
  };
  // The kind is that of the remote value, not of the getter: fuelCost is an Int64 here although
  // the economy returns it as a float.
  for (const Key& k :
       {Key{"fuelCost", Engine::RemoteValueKind::Int64}, Key{"raceMult", Engine::RemoteValueKind::Double},
        Key{"overrideVehiclePhysics", Engine::RemoteValueKind::Bool},
        Key{"winningPoints3rd", Engine::RemoteValueKind::Int64}, Key{"playerAbs", Engine::RemoteValueKind::Bool},
        Key{"aiDriftSideAsymValue", Engine::RemoteValueKind::Double},
        Key{"carPriceCoinH25", Engine::RemoteValueKind::Int64}})
    EXPECT_EQ(game.remote.GetValue(k.key).Kind(), k.kind) << k.key;
  // An unregistered name reads back as kind None, which also covers the wrongly cased winning
  // points key.
  for (const char* absent :
       {"propertyBaseLevelF", "winningPoints1St", "playerSteeringType", "playerSteeringCurve", "playerPhysicsDataName"})
    EXPECT_EQ(game.remote.GetValue(absent).Kind(), Engine::RemoteValueKind::None) << absent;
  // The default equals the AI preset's drag. The exact comparison works because 0.5 is the same
  // number as a float and as a double.
  EXPECT_DOUBLE_EQ(game.remote.GetDouble("aiDrag"), 0.5f);
}

}  // namespace
}  // namespace GameAssets::Scripts::Economy
