#pragma once

#include <cstdint>
#include <string>

#include "definitions/driving/GameEnums.h"

namespace GameAssets::Scripts::Racing {

// The two kinds of driving event a result is settled for.
enum class EventKind : uint8_t { Race, Parking };

// Where the player ended an event: a place of 0 is no result (the player's racer was not found).
struct EventStanding {
  int32_t place = 0;
  float time = 0;
};

// A settled event as the result view shows it: what was decided and already applied to the
// profile. Copied by value; it holds no pointer into the world.
struct EventResult {
  EventKind kind = EventKind::Race;
  Data::RacingClubType club = Data::RacingClubType::GearUp;
  int32_t place = 0;
  float time = 0;
  int32_t prize = 0;             // paid; 0 without a place
  int32_t level = 0;             // the club-scoped level reported at the end
  bool success = false;          // a place on the podium
  bool bestPlaceBeaten = false;  // the stored best place was replaced by this one
  bool bestTimeBeaten = false;   // the stored best time was replaced by this one
  std::string eventIcon;         // the event record's sprite
};

}  // namespace GameAssets::Scripts::Racing
