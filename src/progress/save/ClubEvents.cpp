#include "progress/save/ClubEvents.h"

namespace GameAssets::Scripts::Progress {

int32_t ClubEvents::RaceIndex(Data::RacingClubType club, int32_t baseIndex) {
  if (!IsClub(club)) return 0;
  return baseIndex + (static_cast<int32_t>(club) + 1) * kRaceIndexStride;
}

int32_t ClubEvents::ParkingIndex(Data::RacingClubType club, int32_t baseIndex) {
  if (!IsClub(club)) return 0;
  return baseIndex + (static_cast<int32_t>(club) + 1) * kParkingIndexStride;
}

int32_t ClubEvents::Level(Data::RacingClubType club, int32_t baseLevel, int32_t eventCount) {
  if (!IsClub(club)) return 0;
  return baseLevel + static_cast<int32_t>(club) * eventCount;
}

}  // namespace GameAssets::Scripts::Progress
