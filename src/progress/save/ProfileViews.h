#pragma once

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

// The progress screen.
class IProgressView {
 public:
  virtual ~IProgressView() = default;
  virtual void Initialize() = 0;
  virtual void CalculateProgress() = 0;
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
