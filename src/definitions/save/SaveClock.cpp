/*
 * Computes local time as milliseconds since year 1 and reduces it to the 32-bit stamp stored with
 * a character.
 */
#include "definitions/save/SaveClock.h"

#include <time.h>

#include <chrono>

namespace Varkendel {

namespace {
// 0001-01-01 to 1970-01-01 in milliseconds.
constexpr int64_t kEpochOffsetMs = 62135596800000LL;
}  // namespace

SaveClock::SaveClock(Engine::World&) {}

int64_t SaveClock::NowLocalMilliseconds() const { return source_ ? source_() : SystemLocalMilliseconds(); }

int64_t SaveClock::SystemLocalMilliseconds() {
  const auto now = std::chrono::system_clock::now();
  const int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const time_t seconds = std::chrono::system_clock::to_time_t(now);
  tm local{};
  int64_t offsetMs = 0;
  // A zone two hours ahead has tm_gmtoff 7200 and adds 7200000; if localtime_r fails, the offset
  // stays 0 and the result is UTC.
  if (localtime_r(&seconds, &local)) offsetMs = static_cast<int64_t>(local.tm_gmtoff) * 1000;
  return unixMs + offsetMs + kEpochOffsetMs;
}

int32_t SaveClock::LastUpdateStamp(int64_t localMilliseconds) {
  // 4294967295 becomes -1 and 4294967297 becomes 1.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(localMilliseconds)));
}

}  // namespace Varkendel
