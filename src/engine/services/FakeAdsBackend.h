#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdsBackend.h"

namespace Engine {

// Test backend: answers every request at once from its script and records what was asked.
class FakeAdsBackend : public AdsBackend {
 public:
  struct ShowScript {
    AdsShowCompletionState state = AdsShowCompletionState::Completed;
    bool click = false;
    std::optional<AdsShowError> failure;  // fail the show instead
  };

  void Initialize(const std::string& accountId, bool testMode) override;
  void Load(const std::string& unit) override;
  void Show(const std::string& unit) override;

  // Script.
  std::optional<AdsInitializationError> initializationFailure;
  std::map<std::string, AdsLoadError> loadFailures;
  std::deque<ShowScript> shows;  // empty: completed

  // Record.
  std::vector<std::pair<std::string, bool>> initializations;  // account id, test mode
  std::vector<std::string> loads;
  std::vector<std::string> shown;
};

}  // namespace Engine
