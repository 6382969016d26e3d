#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/services/AdsBackend.h"
#include "engine/services/AdsTypes.h"

namespace Engine {

// Rewarded ads of one world. Every listener callback runs on the main loop at the start of a
// later frame, refusals included, so a caller never sees a callback inside its own request.
class RewardedAds : public WorldService {
 public:
  explicit RewardedAds(World& world) : world_(world) {}

  void SetBackend(std::unique_ptr<AdsBackend> backend);

  // The account id is a deployment setting; an empty one fails with InvalidArgument.
  void Initialize(const std::string& accountId, bool testMode, AdsInitializationListener listener);
  // Fails with NotInitialized before initialisation has completed.
  void Load(const std::string& unit, AdsLoadListener listener);
  // Needs a loaded unit (a show uses the load up) and no other ad showing.
  void Show(const std::string& unit, AdsShowListener listener);

  bool IsInitialized() const { return state_ == State::Initialized; }
  bool IsLoaded(const std::string& unit) const { return loaded_.contains(unit); }
  bool IsShowing() const { return showing_.has_value(); }

  void AfterFrame() override;

 private:
  enum class State : uint8_t { NotStarted, Initializing, Initialized, Failed };
  void Post(AdsReport report);
  void Deliver(const AdsReport& report);
  void RefuseLoad(const std::string& unit, AdsLoadListener listener, AdsLoadError error, std::string message);
  void RefuseShow(const std::string& unit, AdsShowListener listener, AdsShowError error, std::string message);

  World& world_;
  std::unique_ptr<AdsBackend> backend_;
  State state_ = State::NotStarted;
  AdsInitializationListener initListener_;
  std::map<std::string, AdsLoadListener> loading_;
  std::set<std::string> loaded_;
  std::optional<std::string> showing_;
  AdsShowListener showListener_;
};

}  // namespace Engine
