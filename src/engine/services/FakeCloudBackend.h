#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/services/CloudBackend.h"

namespace Engine {

// Test backend: an in-memory cloud that a test can change (another device writing), with
// scripted failures and account changes.
class FakeCloudBackend : public CloudBackend {
 public:
  double SyncDelaySeconds() const override { return delaySeconds; }
  CloudSyncOutcome Synchronize(const CloudValues& changes) override {
    pushes.push_back(changes);
    CloudSyncOutcome outcome;
    if (!failures.empty()) {
      outcome.error = failures.front();
      failures.pop_front();
      return outcome;
    }
    for (const auto& [key, value] : changes) cloud[key] = value;
    outcome.ok = true;
    outcome.user = user;
    outcome.cloud = cloud;
    return outcome;
  }

  double delaySeconds = 0;
  std::string user = "player";
  CloudValues cloud;
  std::deque<std::string> failures;  // the next synchronisations fail with these errors
  std::vector<CloudValues> pushes;
};

}  // namespace Engine
