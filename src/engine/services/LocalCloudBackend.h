#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/services/CloudBackend.h"

namespace Engine {

struct LocalCloudSettings {
  std::filesystem::path folder;  // the cloud folder (a deployment setting)
  std::string fileName = "cloud_store.json";
  std::string user = "local";     // the account the file belongs to
  double syncDelaySeconds = 0.5;  // simulated network time, in real time
  size_t maxBytes = 4 << 20;
};

// A cloud store kept as one JSON file in a folder:
// {"version": 1, "user": "local", "values": {"PlayerBank_Cash": {"type": "int", "value": 5}}}.
// Written through a temporary sibling and a rename. A file that cannot be read is kept as it is
// and the synchronisation fails; it is never replaced by an empty store.
class LocalCloudBackend : public CloudBackend {
 public:
  explicit LocalCloudBackend(LocalCloudSettings settings) : settings_(std::move(settings)) {}
  double SyncDelaySeconds() const override { return settings_.syncDelaySeconds; }
  CloudSyncOutcome Synchronize(const CloudValues& changes) override;
  std::filesystem::path File() const { return settings_.folder / settings_.fileName; }

 private:
  LocalCloudSettings settings_;
};

}  // namespace Engine
