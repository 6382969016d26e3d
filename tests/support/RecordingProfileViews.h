/*
 * Offers the profile four screens at once, each a small nested class that implements one view
 * interface and writes its calls into a shared log. The outer object owns the four and registers
 * each under its own interface, so a test makes a single object and reads one sequence of calls.
 * The world and the log are references and must outlive it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "progress/save/ProfileViews.h"

// The selection menus, the progress screen and the overlay's loading icon as the profile calls
// them, registered with the world while they live; every call lands in `calls` in order, named
// as the screen and its operation.
class RecordingProfileViews {
 public:
  // The four recorders receive the same vector, which is what keeps calls to different screens in
  // their true order.
  RecordingProfileViews(Engine::World& world, std::vector<std::string>& calls)
      : world_(world), avatars_(calls), vehicles_(calls), progress_(calls), overlay_(calls) {
    using namespace GameAssets::Scripts::Progress;
    // The world gets the addresses of members, so they must be fully constructed first; that holds
    // in the constructor's body.
    world_.RegisterSingle<IAvatarSelectionView>(&avatars_);
    world_.RegisterSingle<IVehicleSelectionView>(&vehicles_);
    world_.RegisterSingle<IProgressView>(&progress_);
    world_.RegisterSingle<ILoadingIconView>(&overlay_);
  }
  // Members are destroyed after this body has run, so the views are withdrawn while they still
  // exist.
  ~RecordingProfileViews() {
    using namespace GameAssets::Scripts::Progress;
    world_.UnregisterSingle<IAvatarSelectionView>(&avatars_);
    world_.UnregisterSingle<IVehicleSelectionView>(&vehicles_);
    world_.UnregisterSingle<IProgressView>(&progress_);
    world_.UnregisterSingle<ILoadingIconView>(&overlay_);
  }
  // A copy would hold its own recorders at other addresses, while the world knows those of the
  // original.
  RecordingProfileViews(const RecordingProfileViews&) = delete;
  RecordingProfileViews& operator=(const RecordingProfileViews&) = delete;

 private:
  // Shared base of the four screens. They inherit it privately, so Record stays out of reach for
  // users of a screen.
  class Recorder {
   public:
    explicit Recorder(std::vector<std::string>& calls) : calls_(calls) {}
    void Record(const char* call) { calls_.emplace_back(call); }

   private:
    std::vector<std::string>& calls_;
  };
  class AvatarMenu : public GameAssets::Scripts::Progress::IAvatarSelectionView, Recorder {
   public:
    using Recorder::Recorder;
    void Initialize() override { Record("AvatarSelectionMenu.Initialize"); }
    void RefreshSelectionButtons() override { Record("AvatarSelectionMenu.RefreshSelectionButtons"); }
  };
  class VehicleMenu : public GameAssets::Scripts::Progress::IVehicleSelectionView, Recorder {
   public:
    using Recorder::Recorder;
    void Initialize() override { Record("VehicleSelectionMenu.Initialize"); }
    void RefreshSelectionButtons() override { Record("VehicleSelectionMenu.RefreshSelectionButtons"); }
  };
  class Progress : public GameAssets::Scripts::Progress::IProgressView, Recorder {
   public:
    using Recorder::Recorder;
    void Initialize() override { Record("ProgressScreen.Initialize"); }
    void CalculateProgress() override { Record("ProgressScreen.CalculateProgress"); }
    // Both score queries answer with a value-initialized count and leave no line, so `calls`
    // doesn't show that a score was read.
    GameAssets::Scripts::Progress::TotalProgressCount TotalRacingScore() const override { return {}; }
    GameAssets::Scripts::Progress::TotalProgressCount ClubRacingScore(
        GameAssets::Scripts::Data::RacingClubType /*club*/) const override {
      return {};
    }
  };
  class Overlay : public GameAssets::Scripts::Progress::ILoadingIconView, Recorder {
   public:
    using Recorder::Recorder;
    void ShowLoadingIcon() override { Record("OverlayScreen.ShowLoadingIcon"); }
  };

  Engine::World& world_;
  AvatarMenu avatars_;
  VehicleMenu vehicles_;
  Progress progress_;
  Overlay overlay_;
};
