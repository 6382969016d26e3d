/*
 * Runs the initialise, load and show cycle of rewarded ads against a replaceable backend. Requests
 * are checked against the current state and either passed to the backend or refused through a
 * queued callback. Backend reports take the way back through Post, which queues them, and Deliver,
 * which updates the state and calls the stored listener. Load and Show are accepted only after a
 * completed initialisation has been delivered, and one ad shows at a time.
 */
#include "engine/services/RewardedAds.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
const Logger log{"Ads"};
}

// Starts over with the new backend: waiting load listeners are dropped without a call, and
// Initialize must run again before Load or Show is accepted. Null is allowed and leaves the
// service without a backend.
void RewardedAds::SetBackend(std::unique_ptr<AdsBackend> backend) {
  backend_ = std::move(backend);
  state_ = State::NotStarted;
  loading_.clear();
  loaded_.clear();
  showing_.reset();
  if (backend_) backend_->Attach([this](AdsReport report) { Post(std::move(report)); });
}

void RewardedAds::Post(AdsReport report) {
  // Backends may report from their own threads; game state is only touched on the main loop.
  world_.Dispatch([this, report = std::move(report)] { Deliver(report); });
}

void RewardedAds::Initialize(const std::string& accountId, bool testMode, AdsInitializationListener listener) {
  // Replaced on every call, so when Initialize is repeated during a running initialisation, the
  // newest listener hears the result and the earlier one does not.
  initListener_ = std::move(listener);
  AdsReport failed;
  failed.kind = AdsReport::Kind::InitializationFailed;
  if (state_ == State::Initialized) {
    AdsReport done;
    done.kind = AdsReport::Kind::InitializationComplete;
    Post(done);  // already done: the new listener hears completion too
    return;
  }
  if (state_ == State::Initializing) return;
  if (accountId.empty()) {
    failed.initializationError = AdsInitializationError::InvalidArgument;
    failed.message = "no ad account id is set";
    // Failed is not final: a later Initialize passes the two state checks above and tries again.
    state_ = State::Failed;
    Post(failed);
    return;
  }
  if (!backend_) {
    failed.initializationError = AdsInitializationError::InternalError;
    failed.message = "no ad backend is set";
    state_ = State::Failed;
    Post(failed);
    return;
  }
  state_ = State::Initializing;
  backend_->Initialize(accountId, testMode);
}

// Bypasses Deliver and carries its own listener, so a refusal leaves loading_ and the state as
// they are.
void RewardedAds::RefuseLoad(const std::string& unit, AdsLoadListener listener, AdsLoadError error,
                             std::string message) {
  world_.Dispatch([unit, listener = std::move(listener), error, message = std::move(message)] {
    if (listener.onFailed) listener.onFailed(unit, error, message);
  });
}

// Keeps the refused listener out of showListener_, which may belong to the ad now showing.
void RewardedAds::RefuseShow(const std::string& unit, AdsShowListener listener, AdsShowError error,
                             std::string message) {
  world_.Dispatch([unit, listener = std::move(listener), error, message = std::move(message)] {
    if (listener.onFailed) listener.onFailed(unit, error, message);
  });
}

void RewardedAds::Load(const std::string& unit, AdsLoadListener listener) {
  if (unit.empty()) return RefuseLoad(unit, std::move(listener), AdsLoadError::InvalidArgument, "no ad unit given");
  if (state_ != State::Initialized || !backend_) {
    return RefuseLoad(unit, std::move(listener), AdsLoadError::NotInitialized, "the ad network is not initialised");
  }
  // One listener is kept per unit; loading the same unit again before its report arrives replaces
  // the earlier one.
  loading_[unit] = std::move(listener);
  backend_->Load(unit);
}

void RewardedAds::Show(const std::string& unit, AdsShowListener listener) {
  if (state_ != State::Initialized || !backend_) {
    return RefuseShow(unit, std::move(listener), AdsShowError::NotInitialized, "the ad network is not initialised");
  }
  if (showing_) return RefuseShow(unit, std::move(listener), AdsShowError::AlreadyShowing, "another ad is showing");
  // erase both tests for the load and uses it up. It comes after the showing check so that a
  // refusal for another running ad keeps this unit loaded.
  if (!loaded_.erase(unit))
    return RefuseShow(unit, std::move(listener), AdsShowError::NotReady, "the ad unit is not loaded");
  showing_ = unit;
  showListener_ = std::move(listener);
  backend_->Show(unit);
}

void RewardedAds::Deliver(const AdsReport& r) {
  using Kind = AdsReport::Kind;
  switch (r.kind) {
    case Kind::InitializationComplete:
      state_ = State::Initialized;
      if (initListener_.onComplete) initListener_.onComplete();
      return;
    case Kind::InitializationFailed:
      state_ = State::Failed;
      if (initListener_.onFailed) initListener_.onFailed(r.initializationError, r.message);
      return;
    case Kind::Loaded:
    case Kind::LoadFailed: {
      auto it = loading_.find(r.unit);
      AdsLoadListener listener;
      if (it != loading_.end()) {
        // Taken out of the map before the call, so a listener may load the same unit again, for
        // instance from onFailed, without its new entry being erased.
        listener = std::move(it->second);
        loading_.erase(it);
      }
      if (r.kind == Kind::Loaded) {
        // The unit counts as loaded even when no listener was waiting for it.
        loaded_.insert(r.unit);
        if (listener.onLoaded) listener.onLoaded(r.unit);
      } else if (listener.onFailed) {
        listener.onFailed(r.unit, r.loadError, r.message);
      }
      return;
    }
    default: break;
  }
  // Only show reports get this far. Once a show has completed or failed, showing_ is empty, so a
  // late click for it is logged and dropped.
  if (!showing_ || *showing_ != r.unit) {
    log.Warning("Show report for " + r.unit + " ignored: that unit is not showing");
    return;
  }
  switch (r.kind) {
    case Kind::ShowStart:
      if (showListener_.onStart) showListener_.onStart(r.unit);
      break;
    case Kind::ShowClick:
      if (showListener_.onClick) showListener_.onClick(r.unit);
      break;
    case Kind::ShowComplete: {
      // The show is closed before the callback runs, so the callback may start another one. The
      // listener moves to a local first, because that Show would overwrite showListener_ while it
      // is being called.
      showing_.reset();
      AdsShowListener listener = std::move(showListener_);
      showListener_ = {};
      if (listener.onComplete) listener.onComplete(r.unit, r.state);
      break;
    }
    case Kind::ShowFailed: {
      showing_.reset();
      AdsShowListener listener = std::move(showListener_);
      showListener_ = {};
      if (listener.onFailed) listener.onFailed(r.unit, r.showError, r.message);
      break;
    }
    default: break;
  }
}

void RewardedAds::AfterFrame() {
  // Runs in every state, so a backend's Update can be called before its Initialize.
  if (backend_) backend_->Update(world_.GetTime().realtimeSinceStartup);
}

}  // namespace Engine
