/*
 * Checks how CloudStore keeps values and exchanges them with a backend when Synchronize is called.
 * Setting a value changes the store alone; the exchange and its events come while the world is
 * stepped. Two tests use the local backend, which keeps the cloud as a JSON file in a temporary
 * folder, and the last uses a fake whose cloud, user and failures the test sets directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/CloudStore.h"
#include "engine/services/FakeCloudBackend.h"
#include "engine/services/LocalCloudBackend.h"
#include "engine/services/ServiceTestSupport.h"

namespace Engine {
namespace {

// Records what a store reports: the result of each synchronisation in order, and how often data
// and user changed. The handlers hold this, so an Events must stay where it was built and not be
// copied or moved.
struct Events {
  explicit Events(CloudStore& store) {
    store.syncComplete.Add([this](CloudResult r) { syncs.push_back(r); });
    store.dataChanged.Add([this](CloudResult) { ++dataChanges; });
    store.userChanged.Add([this](CloudResult, const std::string&) { ++userChanges; });
  }
  std::vector<CloudResult> syncs;
  int dataChanges = 0;
  int userChanges = 0;
};

LocalCloudSettings Settings(const Testing::TempFolder& folder) {
  LocalCloudSettings s;
  s.folder = folder / "cloud";
  // Long enough to check both sides of the delay with steps of 0.1 s.
  s.syncDelaySeconds = 0.5;
  return s;
}

TEST(CloudStore, SaveAndLoadRoundTripThroughTheCloudFolder) {
  Testing::TempFolder folder;
  {
    World device;
    CloudStore& store = device.Service<CloudStore>();
    store.SetBackend(std::make_unique<LocalCloudBackend>(Settings(folder)));
    Events events(store);
    store.SetInt("PlayerBank_Cash", 12500);
    store.SetBool("Vehicle_owned_3", true);
    store.SetFloat("BestRaceFinish_100003", 83.25f);
    store.Synchronize();
    store.Synchronize();  // one synchronisation for both requests
    // 0.4 s is short of the 0.5 s delay, so neither the event nor the file may be there yet. The
    // next 0.2 s brings it to 0.6 s, past the delay.
    device.StepSeconds(0.4f, 0.1f);
    EXPECT_TRUE(events.syncs.empty()) << "the simulated delay runs on real time";
    EXPECT_FALSE(std::filesystem::exists(folder / "cloud" / "cloud_store.json"));
    device.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(events.syncs, std::vector<CloudResult>{CloudResult::Success});
    EXPECT_FALSE(store.SyncPending());
  }
  // Another device (a fresh world) loads what the first one saved.
  World other;
  CloudStore& store = other.Service<CloudStore>();
  store.SetBackend(std::make_unique<LocalCloudBackend>(Settings(folder)));
  Events events(store);
  EXPECT_EQ(store.GetInt("PlayerBank_Cash"), 0) << "nothing before the synchronisation";
  store.Synchronize();
  other.StepSeconds(0.6f, 0.1f);
  ASSERT_EQ(events.syncs, std::vector<CloudResult>{CloudResult::Success});
  // Three values arrive, but they count as one change of data.
  EXPECT_EQ(events.dataChanges, 1);
  EXPECT_EQ(store.GetInt("PlayerBank_Cash"), 12500);
  EXPECT_TRUE(store.GetBool("Vehicle_owned_3"));
  EXPECT_FLOAT_EQ(store.GetFloat("BestRaceFinish_100003"), 83.25f);
  // Missing keys and keys of another kind read as zero.
  EXPECT_EQ(store.GetInt("PlayerBank_Crypto"), 0);
  EXPECT_FALSE(store.GetBool("Vehicle_owned_4"));
  EXPECT_EQ(store.GetFloat("BestRaceFinish_9"), 0.0f);
  // Stored as a bool, so it reads as 0 here and is not converted to 1.
  EXPECT_EQ(store.GetInt("Vehicle_owned_3"), 0);
  for (const auto& entry : std::filesystem::directory_iterator(folder / "cloud")) {
    EXPECT_EQ(entry.path().extension(), ".json") << "no temporary file is left behind";
  }
}

TEST(CloudStore, AnUnreadableCloudFileIsKeptAndTheSyncFails) {
  Testing::TempFolder folder;
  std::filesystem::create_directories(folder / "cloud");
  const auto file = folder / "cloud" / "cloud_store.json";
  // JSON that breaks off inside an object, so it can't be parsed.
  Testing::WriteText(file, "{\"version\": 1, \"values\": {");
  World world;
  CloudStore& store = world.Service<CloudStore>();
  store.SetBackend(std::make_unique<LocalCloudBackend>(Settings(folder)));
  Events events(store);
  // A change waiting to go out; it must outlast the failed synchronisation.
  store.SetInt("PlayerBank_Cash", 5);
  LogCapture capture;
  store.Synchronize();
  world.StepSeconds(0.6f, 0.1f);
  EXPECT_EQ(events.syncs, std::vector<CloudResult>{CloudResult::Failure});
  // The file is left as it was rather than replaced with the store's own values, which would lose
  // whatever could still be rescued from it.
  EXPECT_EQ(Testing::ReadText(file), "{\"version\": 1, \"values\": {");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "kept as it is"));

  // Once the file is good again, the kept change goes out on the next synchronisation.
  std::filesystem::remove(file);
  store.Synchronize();
  world.StepSeconds(0.6f, 0.1f);
  EXPECT_EQ(events.syncs.back(), CloudResult::Success);
  EXPECT_NE(Testing::ReadText(file).find("PlayerBank_Cash"), std::string::npos);
}

TEST(CloudStore, EventsFollowTheCloudsChanges) {
  World world;
  CloudStore& store = world.Service<CloudStore>();
  auto backend = std::make_unique<FakeCloudBackend>();
  // Kept to reach into the fake once the store owns it; good as long as no other backend is set.
  FakeCloudBackend* fake = backend.get();
  store.SetBackend(std::move(backend));
  Events events(store);

  store.SetInt("PlayerBank_Cash", 100);
  store.Synchronize();
  // The fake has no delay, so a single step completes the synchronisation.
  world.Step(0.016f);
  EXPECT_EQ(events.dataChanges, 0) << "our own change coming back is no change";
  ASSERT_EQ(fake->pushes.size(), 1u);
  EXPECT_EQ(std::get<int32_t>(fake->pushes[0].at("PlayerBank_Cash")), 100);

  fake->cloud["PlayerBank_Crypto"] = int32_t{7};  // another device wrote
  fake->user = "player2";
  store.Synchronize();
  world.Step(0.016f);
  // The push still takes place but carries nothing, as the cash value went out the first time.
  EXPECT_TRUE(fake->pushes[1].empty()) << "unchanged values are not sent again";
  EXPECT_EQ(events.dataChanges, 1);
  EXPECT_EQ(events.userChanges, 1);
  EXPECT_EQ(store.GetInt("PlayerBank_Crypto"), 7);

  // Makes one synchronisation fail; the entry is used up by it, so the following one succeeds.
  fake->failures.push_back("offline");
  store.SetBool("Avatar_owned_2", true);
  store.Synchronize();
  world.Step(0.016f);
  store.Synchronize();
  world.Step(0.016f);
  // Four synchronisations in all: the two above, the failed one and its repeat.
  EXPECT_EQ(events.syncs, (std::vector<CloudResult>{CloudResult::Success, CloudResult::Success, CloudResult::Failure,
                                                    CloudResult::Success}));
  EXPECT_TRUE(std::get<bool>(fake->cloud.at("Avatar_owned_2"))) << "a failed push is sent again";
}

}  // namespace
}  // namespace Engine
