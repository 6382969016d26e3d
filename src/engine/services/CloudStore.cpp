/*
 * Keeps values locally, marks the keys written and exchanges them with the backend from
 * AfterFrame. Synchronize only sets a due time; RunSync then does the exchange, merges the answer
 * into the local values and fires the events. Keys absent from the cloud's answer stay in the
 * local store.
 */
#include "engine/services/CloudStore.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
const Logger log{"Cloud"};
}

void CloudStore::Set(std::string_view key, CloudValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  // Marked even when the value is unchanged; several writes to one key send only the last value.
  changed_.emplace(key);
}

void CloudStore::Synchronize() {
  // The first request fixes the time: with a delay of 2, requests at 10 and 11 give one run, due
  // at 12.
  if (syncAt_) return;
  const double delay = backend_ ? backend_->SyncDelaySeconds() : 0;
  syncAt_ = world_.GetTime().realtimeSinceStartup + delay;
}

void CloudStore::AfterFrame() {
  if (syncAt_ && world_.GetTime().realtimeSinceStartup >= *syncAt_) {
    // Cleared before the run, so a listener that calls Synchronize can schedule the next one.
    syncAt_.reset();
    RunSync();
  }
}

void CloudStore::RunSync() {
  CloudValues changes;
  for (const auto& key : changed_) {
    if (auto it = values_.find(key); it != values_.end()) changes.emplace(key, it->second);
  }
  CloudSyncOutcome outcome;
  if (!backend_) {
    outcome.error = "no cloud backend is set";
  } else {
    try {
      outcome = backend_->Synchronize(changes);
    } catch (const std::exception& e) {
      outcome = {};
      outcome.error = e.what();
    }
  }
  if (!outcome.ok) {
    // The changes stay marked, so the next synchronisation sends them again.
    log.Warning("Synchronisation failed: " + outcome.error);
    syncComplete.Invoke(CloudResult::Failure);
    return;
  }
  // Cleared before the events fire, so values set by a listener stay marked for the next run.
  changed_.clear();
  // The first account seen raises no event, as there is none to compare it with.
  const bool userChangedNow = !user_.empty() && outcome.user != user_;
  user_ = outcome.user;
  bool differs = false;
  for (auto& [key, value] : outcome.cloud) {
    auto it = values_.find(key);
    if (it == values_.end()) {
      values_.emplace(key, value);
      differs = true;
    } else if (it->second != value) {
      it->second = value;
      differs = true;
    }
  }
  if (userChangedNow) userChanged.Invoke(CloudResult::Success, std::string());
  if (differs) dataChanged.Invoke(CloudResult::Success);
  syncComplete.Invoke(CloudResult::Success);
}

}  // namespace Engine
