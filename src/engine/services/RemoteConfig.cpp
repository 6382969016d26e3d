/*
 * Layers fetched remote values over in-app defaults. A fetch runs on a worker thread that touches
 * only the backend and passes its result through world_.Dispatch to OnFetched, which updates the
 * shared state. Fetched values wait in fetched_ until ActivateAsync checks them against the
 * defaults and ranges and makes them active. Reads then prefer an active value over a default.
 */
#include "engine/services/RemoteConfig.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigBackend.h"

namespace Engine {

namespace {

const Logger log{"RemoteConfig"};

// Integer is tested apart from float: 3 is Int64 and 3.0 is Double. Null, arrays and objects
// become None, which Check refuses.
RemoteValueKind KindOf(const nlohmann::json& raw) {
  if (raw.is_boolean()) return RemoteValueKind::Bool;
  if (raw.is_number_integer()) return RemoteValueKind::Int64;
  if (raw.is_number_float()) return RemoteValueKind::Double;
  if (raw.is_string()) return RemoteValueKind::String;
  return RemoteValueKind::None;
}

}  // namespace

RemoteConfig::RemoteConfig(World& world)
    : world_(world), fetched_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

RemoteConfig::~RemoteConfig() {
  // The worker reads the backend and posts to the world: both must outlive it.
  if (worker_.valid()) worker_.wait();
}

void RemoteConfig::SetBackend(std::unique_ptr<RemoteConfigBackend> backend) {
  // The worker holds a raw pointer to the old backend, so it must end before that backend is
  // destroyed.
  if (worker_.valid()) worker_.wait();
  worker_ = {};
  backend_ = std::move(backend);
}

void RemoteConfig::Configure(RemoteConfigSettings settings) { settings_ = std::move(settings); }

// The clock setting replaces the system time for cache age and throttling alike, so both can be
// driven without waiting.
std::chrono::system_clock::time_point RemoteConfig::Now() const {
  return settings_.clock ? settings_.clock() : std::chrono::system_clock::now();
}

// Completions go through the world instead of being called inside the requesting method. An empty
// completion is allowed and posts nothing.
void RemoteConfig::Finish(Completion done, AsyncOutcome outcome) {
  if (!done) return;
  world_.Dispatch([done = std::move(done), outcome] { done(outcome); });
}

// Replaces the whole set, so defaults missing from the new one are gone. Values that are already
// active are not checked again against the new kinds.
void RemoteConfig::SetDefaultsAsync(Defaults defaults, Completion done) {
  defaults_.clear();
  for (auto& [key, value] : defaults) defaults_.emplace(key, value.WithSource(RemoteValueSource::Default));
  Finish(std::move(done), AsyncOutcome::Completed);
}

// Takes effect at the next activation of fetched values, since only Check reads the ranges. Both
// ends are allowed values.
void RemoteConfig::SetKeyRange(std::string key, double min, double max) { ranges_[std::move(key)] = {min, max}; }

// The checks run in order: running fetch, missing backend, cache, throttling. Only a request that
// passes them all starts the worker and counts towards the limit.
void RemoteConfig::FetchAsync(std::chrono::seconds cacheAge, Completion done) {
  // worker_ stays valid until OnFetched clears it, so a fetch whose thread has ended but whose
  // result is still waiting counts as running.
  if (worker_.valid()) {
    log.Warning("A fetch is already running; this one is refused");
    Finish(std::move(done), AsyncOutcome::Faulted);
    return;
  }
  const auto now = Now();
  if (!backend_) {
    log.Warning("Fetch failed: no remote configuration backend is set");
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    Finish(std::move(done), AsyncOutcome::Faulted);
    return;
  }
  // Recent values are reused without asking the backend or using up the limit. A cacheAge of zero
  // skips this and asks for a new fetch.
  if (hasFetched_ && cacheAge.count() > 0 && now - info_.fetchTime < cacheAge) {
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    Finish(std::move(done), AsyncOutcome::Completed);
    return;
  }
  while (!recentFetches_.empty() && now - recentFetches_.front() >= settings_.fetchWindow) recentFetches_.pop_front();
  // The oldest fetch still in the window decides when the next one may start. With a limit of 5
  // and a window of 60 minutes, five fetches from 10:00 on block a sixth until 11:00. The
  // emptiness test keeps front() off an empty queue when the limit is zero.
  if (static_cast<int64_t>(recentFetches_.size()) >= settings_.fetchLimit && !recentFetches_.empty()) {
    info_.throttledEndTime = std::max(info_.throttledEndTime, recentFetches_.front() + settings_.fetchWindow);
  }
  // Covers both the local limit and an end time set by a throttled answer in OnFetched.
  if (now < info_.throttledEndTime) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Throttled;
    Finish(std::move(done), AsyncOutcome::Faulted);
    return;
  }
  recentFetches_.push_back(now);
  info_.lastFetchStatus = LastFetchStatus::Pending;
  info_.lastFetchFailureReason = FetchFailureReason::None;
  const uint64_t id = ++fetchId_;
  RemoteConfigBackend* backend = backend_.get();
  // An exception from the backend is turned into a Failed result here; otherwise it would stay in
  // the future and the completion would never be called.
  worker_ = std::async(std::launch::async, [this, backend, id, done = std::move(done)]() mutable {
    RemoteFetchResult result;
    bool threw = false;
    try {
      result = backend->Fetch();
    } catch (const std::exception& e) {
      threw = true;
      result = RemoteFetchResult::Failed(e.what());
    } catch (...) {
      threw = true;
      result = RemoteFetchResult::Failed("unknown failure");
    }
    world_.Dispatch([this, result = std::move(result), threw, id, done = std::move(done)]() mutable {
      OnFetched(std::move(result), threw, id, std::move(done));
    });
  });
}

// Does not stop the worker. It marks the running fetch by its id, and OnFetched then drops the
// result and reports Canceled. Until that happens a new fetch is still refused.
void RemoteConfig::CancelFetch() {
  if (worker_.valid()) canceledId_ = fetchId_;
}

void RemoteConfig::OnFetched(RemoteFetchResult result, bool threw, uint64_t id, Completion done) {
  // The future may already be empty if SetBackend cleared it, and waiting on an empty one is
  // undefined. This must not run on the worker itself, which would then wait for its own end.
  if (worker_.valid()) worker_.wait();  // it has posted this; only its return is left
  // Cleared before done is called, so the completion can start the next fetch.
  worker_ = {};
  const auto now = Now();
  if (id == canceledId_) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    if (done) done(AsyncOutcome::Canceled);
    return;
  }
  switch (result.kind) {
    case RemoteFetchResult::Kind::Success:
      // Refused here because ActivateAsync iterates over the values as key and value pairs. The
      // values of the last good fetch stay in place.
      if (!result.values.is_object()) {
        log.Warning("Fetch failed: the remote values are not an object");
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        break;
      }
      *fetched_ = std::move(result.values);
      // The values are only stored at this point; GetValue does not see them until ActivateAsync
      // has run.
      fetchedIsNew_ = true;
      hasFetched_ = true;
      info_.lastFetchStatus = LastFetchStatus::Success;
      info_.lastFetchFailureReason = FetchFailureReason::None;
      info_.fetchTime = now;
      if (done) done(threw ? AsyncOutcome::Faulted : AsyncOutcome::Completed);
      return;
    case RemoteFetchResult::Kind::Throttled:
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Throttled;
      // At least one second, so a zero or negative retryAfter still blocks an immediate retry.
      info_.throttledEndTime = now + std::max(result.retryAfter, std::chrono::seconds(1));
      break;
    case RemoteFetchResult::Kind::Error:
      log.Warning("Fetch failed: " + result.message);
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Error;
      break;
  }
  if (done) done(AsyncOutcome::Faulted);
}

// Turns one raw value into a RemoteValue, or logs the reason and returns nothing. The default's
// kind decides what is accepted; a key without a default is accepted as whatever kind it has.
std::optional<RemoteValue> RemoteConfig::Check(const std::string& key, const nlohmann::json& raw) const {
  auto def = defaults_.find(key);
  const RemoteValueKind want = def == defaults_.end() ? KindOf(raw) : def->second.Kind();
  const RemoteValueKind got = KindOf(raw);
  auto ignore = [&](const std::string& why) -> std::optional<RemoteValue> {
    log.Warning("Remote value of \"" + key + "\" ignored: " + why);
    return std::nullopt;
  };
  std::optional<RemoteValue> value;
  switch (want) {
    case RemoteValueKind::Int64:
      // Unsigned numbers count as integers in KindOf, so this test must come before the
      // conversion: 18446744073709551615 would otherwise turn into -1.
      if (raw.is_number_unsigned() && raw.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return ignore("outside the 64-bit integer range");
      if (got != RemoteValueKind::Int64) break;
      value = RemoteValue::FromInt(raw.get<int64_t>());
      break;
    case RemoteValueKind::Double:
      // A whole number is accepted where the default is a Double: with a default of 1.5, a remote
      // 2 becomes 2.0. The reverse is refused, so 2.0 does not replace an Int64 default.
      if (got != RemoteValueKind::Double && got != RemoteValueKind::Int64) break;
      if (!std::isfinite(raw.get<double>())) return ignore("not a finite number");
      value = RemoteValue::FromDouble(raw.get<double>());
      break;
    case RemoteValueKind::Bool:
      if (got == RemoteValueKind::Bool) value = RemoteValue::FromBool(raw.get<bool>());
      break;
    case RemoteValueKind::String:
      if (got == RemoteValueKind::String) value = RemoteValue::FromString(raw.get<std::string>());
      break;
    case RemoteValueKind::None: break;
  }
  if (!value && want == RemoteValueKind::None)
    return ignore(std::string("a ") + raw.type_name() + " is not a configuration value");
  if (!value) return ignore(std::string("expected ") + ToString(want) + ", got " + std::string(raw.type_name()));
  // With a range of 0 to 10, a remote 10 passes and 11 is ignored. It is not clamped, so the
  // default stays in use.
  if (auto range = ranges_.find(key);
      range != ranges_.end() && want != RemoteValueKind::String && want != RemoteValueKind::Bool) {
    const double v = value->DoubleValue();
    if (v < range->second.first || v > range->second.second) {
      return ignore(value->StringValue() + " is outside " + RemoteValue::FromDouble(range->second.first).StringValue() +
                    " to " + RemoteValue::FromDouble(range->second.second).StringValue());
    }
  }
  return value->WithSource(RemoteValueSource::Remote);
}

// The values change during this call; only the completion is posted. Its flag tells whether newly
// fetched values were applied, so a second call without a fetch in between reports false and
// leaves the active values alone.
void RemoteConfig::ActivateAsync(ActivateCompletion done) {
  const bool activated = fetchedIsNew_;
  if (activated) {
    // Cleared first, so a key that the new document lacks, or whose value Check refuses, falls
    // back to its default instead of keeping the older remote value.
    active_.clear();
    for (auto it = fetched_->begin(); it != fetched_->end(); ++it) {
      if (auto value = Check(it.key(), it.value())) active_.emplace(it.key(), std::move(*value));
    }
    fetchedIsNew_ = false;
  }
  if (!done) return;
  world_.Dispatch([done = std::move(done), activated] { done(AsyncOutcome::Completed, activated); });
}

// A key found in neither table gives a default-constructed RemoteValue, so callers need no
// separate test for existence.
RemoteValue RemoteConfig::GetValue(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return {};
}

std::vector<std::string> RemoteConfig::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : defaults_) keys.push_back(key);
  for (const auto& [key, value] : active_) {
    // A key in both tables is listed once, among the defaults.
    if (!defaults_.contains(key)) keys.push_back(key);
  }
  return keys;
}

// True means that no worker is left running, not that its result has arrived: OnFetched still has
// to be run by the world. False means the timeout passed first.
bool RemoteConfig::WaitForWorker(std::chrono::milliseconds timeout) {
  if (!worker_.valid()) return true;
  return worker_.wait_for(timeout) == std::future_status::ready;
}

}  // namespace Engine
