#include "progress/save/ClubEvents.h"

namespace GameAssets::Scripts::Progress {

namespace {

// An index far out of range wraps instead of overflowing; the profile logs such an event.
int32_t Offset(int32_t base, int32_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(offset));
}

}  // namespace

int32_t ClubEvents::RaceIndex(Data::RacingClubType club, int32_t baseIndex) {
  if (!IsClub(club)) return 0;
  return Offset(baseIndex, (static_cast<int32_t>(club) + 1) * kRaceIndexStride);
}

int32_t ClubEvents::ParkingIndex(Data::RacingClubType club, int32_t baseIndex) {
  if (!IsClub(club)) return 0;
  return Offset(baseIndex, (static_cast<int32_t>(club) + 1) * kParkingIndexStride);
}

int32_t ClubEvents::Level(Data::RacingClubType club, int32_t baseLevel, int32_t eventCount) {
  if (!IsClub(club)) return 0;
  return Offset(baseLevel, static_cast<int32_t>(static_cast<uint32_t>(club) * static_cast<uint32_t>(eventCount)));
}

}  // namespace GameAssets::Scripts::Progress
