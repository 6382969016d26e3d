/*
 * Tests the rewarded ads service from a game's point of view: initialise, load, show, then reward
 * and reload. AdClient plays the game and notes each callback as a line of text, so a test
 * compares whole sequences and catches missing, extra or misplaced calls. Callbacks arrive in
 * later steps of the world, not from inside the call that causes them. One test runs timed ads on
 * the local backend for three outcomes; the others script refusals and failures with a fake.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/FakeAdsBackend.h"
#include "engine/services/LocalAdsBackend.h"
#include "engine/services/RewardedAds.h"

namespace Engine {
namespace {

const std::string kUnit = "Rewarded_Android";

// The shape of a game's ad manager: load after initialisation, reward and reload on completion.
struct AdClient {
  explicit AdClient(RewardedAds& ads) : ads(ads) {}
  void Init(const std::string& account) {
    // The callbacks hold a pointer to this client, so it must neither move nor be destroyed while
    // a call is open.
    ads.Initialize(account, true,
                   {[this] {
                      seen.push_back("initialised");
                      // Loading starts from inside the callback, so the service has to accept a
                      // new request while it is delivering a result.
                      Load();
                    },
                    [this](AdsInitializationError e, const std::string& m) {
                      seen.push_back(std::string("init failed ") + ToString(e) + " - " + m);
                    }});
  }
  void Load() {
    ads.Load(kUnit, {[this](const std::string& u) { seen.push_back("loaded " + u); },
                     [this](const std::string& u, AdsLoadError e, const std::string&) {
                       seen.push_back("load failed " + u + " " + ToString(e));
                     }});
  }
  void Show() {
    ads.Show(kUnit, {[this](const std::string&) { seen.push_back("start"); },
                     [this](const std::string&) { seen.push_back("click"); },
                     [this](const std::string& u, AdsShowCompletionState s) {
                       seen.push_back(std::string("complete ") + ToString(s));
                       // Only a completed ad for this unit pays out. A skipped or unknown end
                       // gives no reward and loads no new ad.
                       if (u == kUnit && s == AdsShowCompletionState::Completed) {
                         ++rewards;
                         Load();
                       }
                     },
                     [this](const std::string&, AdsShowError e, const std::string&) {
                       seen.push_back(std::string("show failed ") + ToString(e));
                     }});
  }
  RewardedAds& ads;
  std::vector<std::string> seen;
  int rewards = 0;
};

// One way an ad can end, with the rewards and the reload that should follow from it.
struct OutcomeCase {
  AdsShowCompletionState outcome;
  int rewards;
  bool reloaded;
};

class RewardedAdRun : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(RewardedAdRun, PlaysOutOnTheWorldsRealTimeClock) {
  const OutcomeCase c = GetParam();
  World world;
  RewardedAds& ads = world.Service<RewardedAds>();
  LocalAdsSettings settings;
  settings.outcome = c.outcome;
  settings.showSeconds = 2;
  settings.loadSeconds = 0.5;
  settings.clickDuringShow = true;
  ads.SetBackend(std::make_unique<LocalAdsBackend>(settings));
  AdClient client(ads);

  client.Init("account-from-settings");
  EXPECT_TRUE(client.seen.empty()) << "callbacks arrive on a later frame";
  // Ten frames of 0.1 seconds leave room for the initialisation and the 0.5 second load it
  // triggers.
  world.StepSeconds(1.0f, 0.1f);
  ASSERT_EQ(client.seen, (std::vector<std::string>{"initialised", "loaded " + kUnit}));
  ASSERT_TRUE(ads.IsLoaded(kUnit));

  // Game time stopped by a menu does not hold the ad: it runs on real time.
  world.GetTime().timeScale = 1e-6f;
  client.Show();
  // 1.5 of the ad's 2 seconds have passed, so it is still on screen and no reward has been given.
  // On the scaled game clock only 1.5 microseconds would have gone by.
  world.StepSeconds(1.5f, 0.1f);
  EXPECT_TRUE(ads.IsShowing());
  EXPECT_EQ(client.rewards, 0);
  // 2.5 seconds in total, past the end of the ad.
  world.StepSeconds(1.0f, 0.1f);
  EXPECT_FALSE(ads.IsShowing());
  std::vector<std::string> expected = {"initialised", "loaded " + kUnit, "start", "click",
                                       std::string("complete ") + ToString(c.outcome)};
  // Time for the 0.5 second reload to finish, if there is one. Without a reload this second must
  // pass with no further callback.
  world.StepSeconds(1.0f, 0.1f);
  if (c.reloaded) expected.push_back("loaded " + kUnit);
  EXPECT_EQ(client.seen, expected);
  EXPECT_EQ(client.rewards, c.rewards);
  // Showing an ad uses it up: unless the client loads again, the unit is no longer ready.
  EXPECT_EQ(ads.IsLoaded(kUnit), c.reloaded);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedAdRun,
                         ::testing::Values(OutcomeCase{AdsShowCompletionState::Completed, 1, true},
                                           OutcomeCase{AdsShowCompletionState::Skipped, 0, false},
                                           OutcomeCase{AdsShowCompletionState::Unknown, 0, false}),
                         [](const ::testing::TestParamInfo<OutcomeCase>& info) {
                           // Names each run after its outcome, so a failing case can be read from
                           // the test's name.
                           return std::string(ToString(info.param.outcome));
                         });

TEST(RewardedAds, RefusalsAndScriptedFailuresReachTheListeners) {
  World world;
  RewardedAds& ads = world.Service<RewardedAds>();
  auto backend = std::make_unique<FakeAdsBackend>();
  FakeAdsBackend* fake = backend.get();
  ads.SetBackend(std::move(backend));
  AdClient client(ads);

  // Called before any initialisation, on purpose. Its refusal and that of the empty account id are
  // delivered in the same frame, in call order.
  client.Show();
  client.Init("");
  world.Step(0.016f);
  EXPECT_EQ(client.seen, (std::vector<std::string>{"show failed NOT_INITIALIZED",
                                                   "init failed INVALID_ARGUMENT - no ad account id is set"}));
  EXPECT_TRUE(fake->initializations.empty()) << "no account id: the network is not asked";

  client.seen.clear();
  fake->loadFailures[kUnit] = AdsLoadError::NoFill;
  // A refused initialisation does not block a later one with a proper account id.
  client.Init("acct");
  // Two frames, because the load is only requested from the callback of the first and reports its
  // failure after that.
  world.StepFrames(2, 0.016f);
  EXPECT_EQ(client.seen, (std::vector<std::string>{"initialised", "load failed Rewarded_Android NO_FILL"}));
  ASSERT_EQ(fake->initializations.size(), 1u);
  EXPECT_EQ(fake->initializations[0], (std::pair<std::string, bool>{"acct", true}));

  client.seen.clear();
  // The failed load left no ad behind, so the show is refused as not ready.
  client.Show();
  world.Step(0.016f);
  EXPECT_EQ(client.seen, (std::vector<std::string>{"show failed NOT_READY"}));

  client.seen.clear();
  fake->loadFailures.clear();
  // Scripts a show that fails in the player instead of completing.
  fake->shows.push_back({AdsShowCompletionState::Completed, false, AdsShowError::VideoPlayerError});
  client.Load();
  // The load has to be delivered before the show, or the show would find no ad.
  world.Step(0.016f);
  client.Show();
  client.Show();
  world.Step(0.016f);
  // The fake answers the first show at once, so its failure is queued before the refusal.
  EXPECT_EQ(client.seen, (std::vector<std::string>{"loaded " + kUnit, "show failed VIDEO_PLAYER_ERROR",
                                                   "show failed ALREADY_SHOWING"}));
  // Neither a failed show nor a refused one pays a reward, and the failure leaves the service free
  // for another show.
  EXPECT_EQ(client.rewards, 0);
  EXPECT_FALSE(ads.IsShowing());
}

TEST(RewardedAds, AFailedInitialisationReportsItsError) {
  World world;
  RewardedAds& ads = world.Service<RewardedAds>();
  auto backend = std::make_unique<FakeAdsBackend>();
  // Set before the backend is handed over, so the first initialisation already meets the failure.
  backend->initializationFailure = AdsInitializationError::InternalError;
  ads.SetBackend(std::move(backend));
  AdClient client(ads);
  client.Init("acct");
  world.Step(0.016f);
  EXPECT_EQ(client.seen, (std::vector<std::string>{"init failed INTERNAL_ERROR - scripted initialisation failure"}));
  EXPECT_FALSE(ads.IsInitialized());
}

}  // namespace
}  // namespace Engine
