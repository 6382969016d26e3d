#pragma once

#include "definitions/driving/GameEnums.h"
#include "progress/save/TotalProgressCount.h"

namespace GameAssets::Scripts::Progress {

// The views the profile builds once and refreshes after a profile is loaded. Each registers
// itself as the world's single instance of its interface; a view that does not exist is skipped.

// The avatar selection menu.
class IAvatarSelectionView {
 public:
  virtual ~IAvatarSelectionView() = default;
  virtual void Initialize() = 0;
  virtual void RefreshSelectionButtons() = 0;
};

// The car selection menu.
class IVehicleSelectionView {
 public:
  virtual ~IVehicleSelectionView() = default;
  virtual void Initialize() = 0;
  virtual void RefreshSelectionButtons() = 0;
};

// The progress screen: it groups the profile's event records by club once they exist and counts
// the winning points on demand; the big map reads the racing results of the last count.
class IProgressView {
 public:
  virtual ~IProgressView() = default;
  virtual void Initialize() = 0;
  virtual void CalculateProgress() = 0;
  virtual TotalProgressCount TotalRacingScore() const = 0;
  virtual TotalProgressCount ClubRacingScore(Data::RacingClubType club) const = 0;
};

// The overlay's loading icon, shown after each load and save.
class ILoadingIconView {
 public:
  virtual ~ILoadingIconView() = default;
  virtual void ShowLoadingIcon() = 0;
};

// Tells the player that the profile could not be saved (the log alone does not reach them).
class ISaveNoticeView {
 public:
  virtual ~ISaveNoticeView() = default;
  virtual void ShowSaveFailed() = 0;
};

}  // namespace GameAssets::Scripts::Progress
