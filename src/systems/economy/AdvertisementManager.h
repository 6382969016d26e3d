#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/services/AdsTypes.h"

namespace GameAssets::Scripts::Economy {

// Between the game and the ad network: it serves the store's watch-an-ad offer. When the network
// reports the rewarded unit watched to the end, the store's pending offer is granted and the
// "ads" event reported. The network's callbacks reach it on the main loop, before they touch the
// store or the wallet. The first instance wins and persists across scenes; a later one destroys
// its own object.
class AdvertisementManager : public Engine::Behaviour {
 public:
  static constexpr const char* AndroidRewardAdUnitId = "Rewarded_Android";
  static constexpr const char* IosAdRewardUnitId = "Rewarded_iOS";

  static AdvertisementManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<AdvertisementManager>() : nullptr;
  }

  // Deployment settings: the ad-network account of each platform.
  std::string androidGameId;
  std::string iosGameId;
  // The rewarded unit in use: the platform's (the first unit on every build but iOS).
  std::string rewardId;

  template <class V>
  void Fields(V& v) {
    v("androidGameId", androidGameId);
    v("iosGameId", iosGameId);
  }

  // The platform's rewarded unit and account id.
  static const char* PlatformRewardUnit();
  const std::string& PlatformGameId() const;

  void Init();
  void OnInitializationComplete();
  void OnInitializationFailed(Engine::AdsInitializationError error, const std::string& message);
  void LoadAd();
  // Shows the rewarded unit; when none is loaded (the first press after a view that did not
  // complete), it loads the unit first and shows it once loaded.
  void ShowRewardAd();
  void ProcessAdsResult();

  // Listener callbacks of the network.
  void OnAdsShowComplete(const std::string& unit, Engine::AdsShowCompletionState state);
  void OnAdsShowFailure(const std::string& unit, Engine::AdsShowError error, const std::string& message);
  void OnAdsAdLoaded(const std::string& unit);
  void OnAdsFailedToLoad(const std::string& unit, Engine::AdsLoadError error, const std::string& message);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<AdvertisementManager> Self() { return Engine::Ref<AdvertisementManager>(this); }

  bool showWhenLoaded_ = false;
};

}  // namespace GameAssets::Scripts::Economy
