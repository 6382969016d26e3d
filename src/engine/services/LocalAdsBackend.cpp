/*
 * Simulates an ad network on the clock passed to Update. Load and Show only note the request, with
 * -1 for a time not yet known; the next Update sets the due time, and that or a later one reports
 * the end. Without Update calls, loads and shows never finish.
 */
#include "engine/services/LocalAdsBackend.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

namespace {
const Logger log{"Ads"};

AdsReport Make(AdsReport::Kind kind, const std::string& unit) {
  AdsReport r;
  r.kind = kind;
  r.unit = unit;
  return r;
}
}  // namespace

void LocalAdsBackend::Initialize(const std::string& /*accountId*/, bool testMode) {
  log.Info(std::string("Simulated ad network initialised") + (testMode ? " (test mode)" : ""));
  Report(Make(AdsReport::Kind::InitializationComplete, {}));
}

void LocalAdsBackend::Load(const std::string& unit) { loads_.push_back({unit, -1}); }

void LocalAdsBackend::Show(const std::string& unit) {
  if (show_) {
    AdsReport r = Make(AdsReport::Kind::ShowFailed, unit);
    r.showError = AdsShowError::AlreadyShowing;
    r.message = "another ad is showing";
    Report(r);
    return;
  }
  log.Info("Simulated ad " + unit + " shown, ends " + ToString(settings_.outcome));
  show_ = Timed{unit, -1};
  clicked_ = false;
  Report(Make(AdsReport::Kind::ShowStart, unit));
}

void LocalAdsBackend::Update(double now) {
  for (auto& load : loads_) {
    if (load.at < 0) load.at = now + settings_.loadSeconds;
  }
  // Loads still waiting move to the front and due ones to the back, both in request order. With
  // 0.5 seconds and a first update at 10, a load is due from 10.5.
  auto ready = std::stable_partition(loads_.begin(), loads_.end(), [now](const Timed& t) { return t.at > now; });
  std::vector<Timed> done(std::make_move_iterator(ready), std::make_move_iterator(loads_.end()));
  // Removed before reporting, since a reporter that calls Load changes this vector.
  loads_.erase(ready, loads_.end());
  for (const auto& load : done) Report(Make(AdsReport::Kind::Loaded, load.unit));

  if (!show_) return;
  if (show_->at < 0) {
    showStarted_ = now;
    show_->at = now + settings_.showSeconds;
  }
  // For 5 seconds from 20, the click comes from 22.5 and the end from 25. A late frame past both
  // reports the click first.
  if (settings_.clickDuringShow && !clicked_ && now >= showStarted_ + settings_.showSeconds / 2) {
    clicked_ = true;
    Report(Make(AdsReport::Kind::ShowClick, show_->unit));
  }
  if (now >= show_->at) {
    AdsReport r = Make(AdsReport::Kind::ShowComplete, show_->unit);
    r.state = settings_.outcome;
    // Cleared before the report, so the reporter can start another show.
    show_.reset();
    Report(r);
  }
}

}  // namespace Engine
