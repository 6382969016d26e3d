#include "engine/services/RemoteConfigTypes.h"

#include <ctime>

namespace Engine {

const char* ToString(AsyncOutcome outcome) {
  switch (outcome) {
    case AsyncOutcome::Completed: return "Completed";
    case AsyncOutcome::Canceled: return "Canceled";
    case AsyncOutcome::Faulted: return "Faulted";
  }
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

std::string DateTimeText(std::chrono::system_clock::time_point t) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char buffer[32];
  const size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &parts);
  return std::string(buffer, n);
}

}  // namespace Engine
