#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "progress/save/ClubEvents.h"

namespace GameAssets::Scripts::Progress {

struct RuntimeEventData;

// The winning points of a club or of all clubs: what a first, second or third place in every
// event would earn, and what the best results earned.
struct TotalProgressCount {
  int32_t max1StWp = 0;
  int32_t max2NdWp = 0;
  int32_t max3RdWp = 0;
  int32_t currentWp = 0;

  // "current / maximum", plain integers.
  std::string Text() const;
  // current / maximum; 0 while there is no maximum (a club without events).
  float Fill() const;

  bool operator==(const TotalProgressCount&) const = default;
};

// The points a best place earns (the economy's tuned values; built in 5, 3 and 1).
struct WinningPoints {
  int32_t first = 5;
  int32_t second = 3;
  int32_t third = 1;
};

// The progress arithmetic: every event of a club can earn the points of its best place; a place
// of 4 or worse, or none, earns nothing.
struct ProgressCount {
  using ClubRecords = std::array<std::vector<const RuntimeEventData*>, ClubEvents::kClubCount>;

  // The records of each club, in their order in `records`; a record of no known club is left out.
  static ClubRecords GroupByClub(const std::vector<RuntimeEventData>& records);
  static TotalProgressCount Club(const std::vector<const RuntimeEventData*>& records, const WinningPoints& points);
  // Each field summed over the clubs.
  static TotalProgressCount Total(const std::vector<TotalProgressCount>& clubs);
};

}  // namespace GameAssets::Scripts::Progress
