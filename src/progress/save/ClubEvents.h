#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"

namespace GameAssets::Scripts::Progress {

// The one formula of club-scoped event ids and levels: every race and parking event exists once
// per racing club. The economy answers with these; the profile uses them directly while no
// economy exists.
struct ClubEvents {
  static constexpr int32_t kClubCount = 9;
  // The clubs stay apart only while an event's own index is below these.
  static constexpr int32_t kRaceIndexStride = 100000;
  static constexpr int32_t kParkingIndexStride = 10000;

  // index + (club + 1) x stride; 0 for a club outside GearUp to HyperDrive.
  static int32_t RaceIndex(Data::RacingClubType club, int32_t baseIndex);
  static int32_t ParkingIndex(Data::RacingClubType club, int32_t baseIndex);
  // level + club x the number of events of the kind; 0 for a club outside GearUp to HyperDrive.
  static int32_t Level(Data::RacingClubType club, int32_t baseLevel, int32_t eventCount);

  static bool IsClub(Data::RacingClubType club) {
    const auto c = static_cast<int32_t>(club);
    return c >= 0 && c < kClubCount;
  }
};

}  // namespace GameAssets::Scripts::Progress
