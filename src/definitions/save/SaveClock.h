#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/World.h"

namespace Varkendel {

// The local date and time that save stamps are taken from, per world, so tests can set it.
class SaveClock : public Engine::WorldService {
 public:
  // Milliseconds from 0001-01-01 00:00 local time (the date-time tick count / 10000).
  using Source = std::function<int64_t()>;

  explicit SaveClock(Engine::World& world);

  int64_t NowLocalMilliseconds() const;
  // Replaces the system's local time (an empty source restores it).
  void SetSource(Source source) { source_ = std::move(source); }

  static int64_t SystemLocalMilliseconds();
  // A character's last-save stamp: the low 32 bits of the millisecond count, as a signed value.
  // It wraps about every 49.7 days and is not a calendar time.
  static int32_t LastUpdateStamp(int64_t localMilliseconds);

 private:
  Source source_;
};

}  // namespace Varkendel
