/*
 * Drives a rewarded ad from network start-up to the granted reward. Start calls Init, whose
 * success callback loads the first unit; ShowRewardAd shows it, and a completed view grants the
 * reward and loads the next one. When nothing is loaded, showWhenLoaded_ carries the request over
 * to the load callback. Callbacks for showing and loading are matched against rewardId where they
 * lead to a reward or a show.
 */
#include "systems/economy/AdvertisementManager.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "engine/core/FirstInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/services/CrashReports.h"
#include "engine/services/RewardedAds.h"
#include "systems/economy/EconomyManager.h"
#include "systems/economy/IWalletScreens.h"

namespace GameAssets::Scripts::Economy {

namespace {

// The logger is built on first use, which avoids depending on the order in which statics of
// different source files are initialized.
const Engine::Logger& AdsLog() {
  static const Engine::Logger log{"AdvertisementManager"};
  return log;
}

// TARGET_OS_IOS comes from the Apple header included above. On other platforms it is undefined, so
// the value is false and the Android ids are used.
constexpr bool kIos =
#if defined(TARGET_OS_IOS) && TARGET_OS_IOS
    true;
#else
    false;
#endif

}  // namespace

const char* AdvertisementManager::PlatformRewardUnit() { return kIos ? IosAdRewardUnitId : AndroidRewardAdUnitId; }

const std::string& AdvertisementManager::PlatformGameId() const { return kIos ? iosGameId : androidGameId; }

void AdvertisementManager::Awake() {
  Engine::World& world = GetWorld();
  // A duplicate stops here, before it can register itself or mark its object as persistent.
  if (!Engine::KeepFirstInstance(*this)) return;
  world.RegisterSingle(this);
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
  Engine::CrashReports::Instance().SetCaptureUnhandledExceptions(false);
}

void AdvertisementManager::Start() {
  // Only the registered instance may start the network; otherwise a duplicate would initialize it
  // a second time.
  if (GetWorld().Single<AdvertisementManager>() != this) return;
  Init();
}

void AdvertisementManager::OnDestroy() { GetWorld().UnregisterSingle(this); }

// The listeners hold a Ref instead of a raw this, because the network may answer after this
// component is destroyed; the reference then yields null and the answer is dropped. LoadAd and
// ShowRewardAd build their listeners the same way.
void AdvertisementManager::Init() {
  Engine::AdsInitializationListener listener;
  listener.onComplete = [self = Self()] {
    if (AdvertisementManager* ads = self.Get()) ads->OnInitializationComplete();
  };
  listener.onFailed = [self = Self()](Engine::AdsInitializationError error, const std::string& message) {
    if (AdvertisementManager* ads = self.Get()) ads->OnInitializationFailed(error, message);
  };
  GetWorld().Service<Engine::RewardedAds>().Initialize(PlatformGameId(), false, std::move(listener));
  rewardId = PlatformRewardUnit();
}

void AdvertisementManager::OnInitializationComplete() {
  AdsLog().Info("Ads initialization complete.");
  // The first load waits for this callback, so that a unit is normally ready before the player
  // asks for it.
  LoadAd();
}

void AdvertisementManager::OnInitializationFailed(Engine::AdsInitializationError error, const std::string& message) {
  AdsLog().Info(std::string("Ads initialization failed: ") + Engine::ToString(error) + " - " + message);
}

void AdvertisementManager::LoadAd() {
  Engine::AdsLoadListener listener;
  listener.onLoaded = [self = Self()](const std::string& unit) {
    if (AdvertisementManager* ads = self.Get()) ads->OnAdsAdLoaded(unit);
  };
  listener.onFailed = [self = Self()](const std::string& unit, Engine::AdsLoadError error, const std::string& message) {
    if (AdvertisementManager* ads = self.Get()) ads->OnAdsFailedToLoad(unit, error, message);
  };
  GetWorld().Service<Engine::RewardedAds>().Load(rewardId, std::move(listener));
}

// Has two paths. With a loaded unit it shows the ad at once; otherwise it notes the request,
// starts a load and returns, and OnAdsAdLoaded calls it again. Further calls while the load is
// pending set the same flag, so they do not queue up extra shows.
void AdvertisementManager::ShowRewardAd() {
  auto& network = GetWorld().Service<Engine::RewardedAds>();
  if (!network.IsLoaded(rewardId)) {
    // A view that did not complete leaves nothing loaded; without this the offer would stay dead
    // for the rest of the run.
    showWhenLoaded_ = true;
    LoadAd();
    return;
  }
  Engine::AdsShowListener listener;
  listener.onComplete = [self = Self()](const std::string& unit, Engine::AdsShowCompletionState state) {
    if (AdvertisementManager* ads = self.Get()) ads->OnAdsShowComplete(unit, state);
  };
  listener.onFailed = [self = Self()](const std::string& unit, Engine::AdsShowError error, const std::string& message) {
    if (AdvertisementManager* ads = self.Get()) ads->OnAdsShowFailure(unit, error, message);
  };
  network.Show(rewardId, std::move(listener));
}

// Grants first and reports second, and either step is skipped when its receiver does not exist. It
// does not check that an ad was watched; OnAdsShowComplete does that before calling, so any other
// caller must do the same. The event value sent is "reward_earn_currency".
void AdvertisementManager::ProcessAdsResult() {
  if (IStorePendingItem* store = IStorePendingItem::Instance()) store->ConfirmPendingItemPurchase();
  if (EconomyManager* economy = EconomyManager::Instance()) economy->Events().AdsEvent("reward", "earn_currency");
}

void AdvertisementManager::OnAdsShowComplete(const std::string& unit, Engine::AdsShowCompletionState state) {
  // A view that was skipped, or a report for another unit, ends here without a reward. No new load
  // is started either; the next ShowRewardAd takes care of that.
  if (unit != rewardId || state != Engine::AdsShowCompletionState::Completed) return;
  ProcessAdsResult();
  LoadAd();
}

// Only logs: no reward is given, and the next ShowRewardAd checks for itself whether a unit is
// still loaded.
void AdvertisementManager::OnAdsShowFailure(const std::string& unit, Engine::AdsShowError error,
                                            const std::string& message) {
  AdsLog().Info("Error showing Ad Unit " + unit + ": " + Engine::ToString(error) + " - " + message);
}

void AdvertisementManager::OnAdsAdLoaded(const std::string& unit) {
  // Loads made in advance, after initialization or after a finished view, arrive with the flag
  // unset and must not open an ad unasked.
  if (!showWhenLoaded_ || unit != rewardId) return;
  // Cleared before the call, because ShowRewardAd sets it again if the unit turns out not to be
  // loaded; clearing it afterwards would lose that request.
  showWhenLoaded_ = false;
  ShowRewardAd();
}

void AdvertisementManager::OnAdsFailedToLoad(const std::string& unit, Engine::AdsLoadError error,
                                             const std::string& message) {
  // Drops the waiting request, so a later load does not suddenly show an ad the player asked for
  // long before.
  showWhenLoaded_ = false;
  AdsLog().Info("Error loading Ad Unit: " + unit + " - " + Engine::ToString(error) + " - " + message);
}

}  // namespace GameAssets::Scripts::Economy
