#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/World.h"
#include "engine/services/RemoteConfigTypes.h"
#include "engine/services/RemoteValue.h"

namespace Engine {

class RemoteConfigBackend;
struct RemoteFetchResult;

struct RemoteConfigSettings {
  // Fetches that may reach the backend within `fetchWindow`; more fail as throttled.
  int32_t fetchLimit = 5;
  std::chrono::seconds fetchWindow{3600};
  // The wall clock behind fetch times and throttling (tests pass their own).
  std::function<std::chrono::system_clock::time_point()> clock;
};

// Remote configuration of one world: registered defaults, a fetch that runs on a worker thread
// and is handed back to the main loop, activation, and typed reads. Every completion handler runs
// on the main loop, at the start of a later frame.
class RemoteConfig : public WorldService {
 public:
  using Defaults = std::map<std::string, RemoteValue, std::less<>>;
  using Completion = std::function<void(AsyncOutcome)>;
  using ActivateCompletion = std::function<void(AsyncOutcome, bool activated)>;

  explicit RemoteConfig(World& world);
  ~RemoteConfig() override;  // waits for a running fetch

  void SetBackend(std::unique_ptr<RemoteConfigBackend> backend);
  void Configure(RemoteConfigSettings settings);

  // Registers the defaults at once (replacing earlier ones); `done` follows on the main loop.
  void SetDefaultsAsync(Defaults defaults, Completion done = {});
  // Remote values of a numeric key outside [min, max] are ignored.
  void SetKeyRange(std::string key, double min, double max);

  // Fetches unless the last successful fetch is younger than `cacheAge`. The completion tells
  // whether the fetch completed, faulted (error or throttled) or was canceled; Info() has the detail.
  void FetchAsync(std::chrono::seconds cacheAge, Completion done = {});
  // The running fetch, if any, ends as canceled and its values are dropped.
  void CancelFetch();
  const FetchInfo& Info() const { return info_; }

  // Brings the last fetched values into force; `activated` is false when there was nothing new.
  void ActivateAsync(ActivateCompletion done = {});

  RemoteValue GetValue(std::string_view key) const;
  int64_t GetLong(std::string_view key) const { return GetValue(key).LongValue(); }
  double GetDouble(std::string_view key) const { return GetValue(key).DoubleValue(); }
  bool GetBool(std::string_view key) const { return GetValue(key).BooleanValue(); }
  std::string GetString(std::string_view key) const { return GetValue(key).StringValue(); }
  std::vector<std::string> Keys() const;

  bool FetchRunning() const { return worker_.valid(); }
  // Waits at most `timeout` for a running fetch's worker; true when none is left running. Its
  // result still reaches the main loop through the world's dispatch queue.
  bool WaitForWorker(std::chrono::milliseconds timeout);

 private:
  std::chrono::system_clock::time_point Now() const;
  void Finish(Completion done, AsyncOutcome outcome);
  void OnFetched(RemoteFetchResult result, bool threw, uint64_t id, Completion done);
  std::optional<RemoteValue> Check(const std::string& key, const nlohmann::json& raw) const;

  World& world_;
  std::unique_ptr<RemoteConfigBackend> backend_;
  RemoteConfigSettings settings_;
  Defaults defaults_;
  std::map<std::string, std::pair<double, double>, std::less<>> ranges_;
  std::map<std::string, RemoteValue, std::less<>> active_;
  std::unique_ptr<nlohmann::json> fetched_;  // never null: an object, key -> raw value
  bool fetchedIsNew_ = false;
  bool hasFetched_ = false;
  FetchInfo info_;
  std::deque<std::chrono::system_clock::time_point> recentFetches_;
  std::future<void> worker_;
  uint64_t fetchId_ = 0;
  uint64_t canceledId_ = 0;
};

}  // namespace Engine
