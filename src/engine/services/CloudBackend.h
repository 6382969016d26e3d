#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine {

using CloudValue = std::variant<int32_t, bool, float>;
using CloudValues = std::map<std::string, CloudValue, std::less<>>;

// What one synchronisation gave: the cloud's whole content after this device's changes were
// merged in, and the account it belongs to.
struct CloudSyncOutcome {
  bool ok = false;
  std::string error;
  std::string user;
  CloudValues cloud;
};

// A cloud key-value store. Synchronize pushes `changes` (they win over what the cloud holds) and
// returns the merged content. It may throw; the synchronisation then fails.
class CloudBackend {
 public:
  virtual ~CloudBackend() = default;
  virtual double SyncDelaySeconds() const { return 0; }
  virtual CloudSyncOutcome Synchronize(const CloudValues& changes) = 0;
};

}  // namespace Engine
