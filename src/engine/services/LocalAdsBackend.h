#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdsBackend.h"

namespace Engine {

struct LocalAdsSettings {
  AdsShowCompletionState outcome = AdsShowCompletionState::Completed;  // how every shown ad ends
  double showSeconds = 5;                                              // real time from show start to its end
  double loadSeconds = 0.5;                                            // real time a load takes
  bool clickDuringShow = false;                                        // report a click halfway through
};

// A simulated ad network on this machine: loads and shows take the configured real time of the
// world's clock, then end as configured. Logs what it does.
class LocalAdsBackend : public AdsBackend {
 public:
  explicit LocalAdsBackend(LocalAdsSettings settings = {}) : settings_(settings) {}
  void SetSettings(LocalAdsSettings settings) { settings_ = settings; }

  void Initialize(const std::string& accountId, bool testMode) override;
  void Load(const std::string& unit) override;
  void Show(const std::string& unit) override;
  void Update(double realtimeSeconds) override;

 private:
  struct Timed {
    std::string unit;
    double at = -1;  // set on the first update after the request
  };
  LocalAdsSettings settings_;
  std::vector<Timed> loads_;
  std::optional<Timed> show_;
  double showStarted_ = 0;
  bool clicked_ = false;
};

}  // namespace Engine
