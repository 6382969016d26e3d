#pragma once

#include <functional>
#include <string>

#include "engine/services/AdsTypes.h"

namespace Engine {

// An ad network. It answers every request with reports through the reporter it is given, from
// any thread; the service checks the order of things (initialised, loaded, one show at a time)
// before it asks.
class AdsBackend {
 public:
  using Reporter = std::function<void(AdsReport)>;
  virtual ~AdsBackend() = default;
  void Attach(Reporter reporter) { report_ = std::move(reporter); }

  virtual void Initialize(const std::string& accountId, bool testMode) = 0;
  virtual void Load(const std::string& unit) = 0;
  virtual void Show(const std::string& unit) = 0;
  // Called after every frame with the world's real time, for backends that play out over time.
  virtual void Update(double /*realtimeSeconds*/) {}

 protected:
  void Report(AdsReport report) const {
    if (report_) report_(std::move(report));
  }

 private:
  Reporter report_;
};

}  // namespace Engine
