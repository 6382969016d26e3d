#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"

namespace GameAssets::Scripts::Progress {

// The profile's state of one location: a home, a fuel or service station, a hospital, a dealer,
// or one club's copy of a race or parking event. Built once by the profile's progress holder,
// whose lookups hand out the live record; a profile change replaces the values, never the record.
struct RuntimeEventData {
  int32_t eventIndex = 0;               // the location's own index; club-scoped for events
  bool eventIsFree = false;             // a free home or event
  bool eventUnlocked = false;           // home: owned; station, hospital, dealer: discovered; event: unlocked
  int32_t eventLevel = 0;               // events: the club-scoped level
  int32_t eventCustomizationIndex = 0;  // home: its furnishing set
  int32_t eventLevelPoints = 0;         // home: the furnishing's level points, derived at load
  int32_t eventBestPosition = 0;        // events: best place, 0 when never finished
  float eventBestTime = 0;              // events: best time in seconds, 0 when never finished
  Data::RacingClubType racingClubType = Data::RacingClubType::GearUp;  // events: the club

  bool operator==(const RuntimeEventData&) const = default;
};

}  // namespace GameAssets::Scripts::Progress
