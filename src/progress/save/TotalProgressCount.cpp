/*
 * Turns event records into winning-point totals: GroupByClub sorts them by club, Club scores one
 * club's list, and Total adds the club results up. Text and Fill then present a count.
 */
#include "progress/save/TotalProgressCount.h"

#include "progress/runtime/RuntimeEventData.h"

namespace GameAssets::Scripts::Progress {

std::string TotalProgressCount::Text() const { return std::to_string(currentWp) + " / " + std::to_string(max1StWp); }

float TotalProgressCount::Fill() const {
  if (max1StWp <= 0) return 0.0f;
  // With 10 of 25 points: 100 / 25 * 10 * 0.01 = 0.4.
  return 100.0f / static_cast<float>(max1StWp) * static_cast<float>(currentWp) * 0.01f;
}

// The result points into `records`, so it is valid only while that vector keeps its elements in
// place.
ProgressCount::ClubRecords ProgressCount::GroupByClub(const std::vector<RuntimeEventData>& records) {
  ClubRecords clubs;
  for (const RuntimeEventData& record : records)
    if (ClubEvents::IsClub(record.racingClubType)) clubs[static_cast<size_t>(record.racingClubType)].push_back(&record);
  return clubs;
}

TotalProgressCount ProgressCount::Club(const std::vector<const RuntimeEventData*>& records,
                                       const WinningPoints& points) {
  // Best places 1, 3 and 5 with the built-in points give maxima of 15, 9 and 3 and a current 5 + 1
  // = 6.
  const auto n = static_cast<int32_t>(records.size());
  TotalProgressCount count{points.first * n, points.second * n, points.third * n, 0};
  for (const RuntimeEventData* record : records) {
    switch (record->eventBestPosition) {
      case 1: count.currentWp += points.first; break;
      case 2: count.currentWp += points.second; break;
      case 3: count.currentWp += points.third; break;
      default: break;
    }
  }
  return count;
}

TotalProgressCount ProgressCount::Total(const std::vector<TotalProgressCount>& clubs) {
  TotalProgressCount total;
  for (const TotalProgressCount& club : clubs) {
    total.max1StWp += club.max1StWp;
    total.max2NdWp += club.max2NdWp;
    total.max3RdWp += club.max3RdWp;
    total.currentWp += club.currentWp;
  }
  return total;
}

}  // namespace GameAssets::Scripts::Progress
