#pragma once

#include <cstdint>

#include "definitions/driving/GameEnums.h"

namespace GameAssets::Scripts::Progress {

// What the profile reads from the economy: the start wallet of a new profile (live values, which
// the remote configuration may have changed) and the club-scoped ids and levels of the events.
// The economy manager registers itself as the world's single `IProfileEconomy`.
class IProfileEconomy {
 public:
  virtual ~IProfileEconomy() = default;

  virtual int32_t OnStartCash() const = 0;
  virtual int32_t OnStartCoin() const = 0;

  virtual int32_t ClubRaceIndex(Data::RacingClubType club, int32_t baseIndex) const = 0;
  virtual int32_t ClubParkingIndex(Data::RacingClubType club, int32_t baseIndex) const = 0;
  virtual int32_t ClubRaceLevel(Data::RacingClubType club, int32_t baseLevel) const = 0;
  virtual int32_t ClubParkingLevel(Data::RacingClubType club, int32_t baseLevel) const = 0;
};

}  // namespace GameAssets::Scripts::Progress
