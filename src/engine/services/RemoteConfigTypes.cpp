/*
 * Gives the service enums fixed names and time points a UTC text form, for use in messages.
 */
#include "engine/services/RemoteConfigTypes.h"

#include "engine/util/UtcTimeText.h"

namespace Engine {

const char* ToString(AsyncOutcome outcome) {
  switch (outcome) {
    case AsyncOutcome::Completed: return "Completed";
    case AsyncOutcome::Canceled: return "Canceled";
    case AsyncOutcome::Faulted: return "Faulted";
  }
  // Reached only by a value that matches no enumerator, such as one cast from a stray integer.
  // Without a default label, compilers can warn when a new enumerator has no case here.
  return "Unknown";
}

const char* ToString(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::NoFetchYet: return "NoFetchYet";
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
  }
  return "Unknown";
}

const char* ToString(FetchFailureReason reason) {
  switch (reason) {
    case FetchFailureReason::None: return "None";
    case FetchFailureReason::Throttled: return "Throttled";
    case FetchFailureReason::Error: return "Error";
  }
  return "Unknown";
}

std::string DateTimeText(std::chrono::system_clock::time_point t) { return UtcTimeText(t, "%Y-%m-%d %H:%M:%S"); }

}  // namespace Engine
