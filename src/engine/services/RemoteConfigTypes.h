#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Engine {

// How an asynchronous step of a service ended.
enum class AsyncOutcome : uint8_t { Completed = 0, Canceled = 1, Faulted = 2 };

enum class LastFetchStatus : uint8_t { NoFetchYet = 0, Success = 1, Failure = 2, Pending = 3 };
enum class FetchFailureReason : uint8_t { None = 0, Throttled = 1, Error = 2 };

// What the remote configuration reports about its last fetch.
struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  std::chrono::system_clock::time_point throttledEndTime{};  // fetches fail as throttled until then
  std::chrono::system_clock::time_point fetchTime{};         // the last successful fetch
};

const char* ToString(AsyncOutcome outcome);
const char* ToString(LastFetchStatus status);
const char* ToString(FetchFailureReason reason);
// "2024-05-01 13:45:00" (UTC), the text form used in log lines.
std::string DateTimeText(std::chrono::system_clock::time_point t);

}  // namespace Engine
