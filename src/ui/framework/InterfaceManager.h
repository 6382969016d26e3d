#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

class ScreenBase;

// The one place that knows which screens are open. After every open and close it pauses game
// time while an open screen asks for it, stacks the canvases (top 50, the ones below 10..49),
// gives input to the top screen only, mutes the world's sound while any screen is open and shows
// the stats bar by the top screen's wish. It also holds the loading state that disables buttons,
// the launch counter and the camera's field-of-view correction. One per process, kept across
// scene loads; a later instance destroys its own object.
class InterfaceManager : public Engine::Behaviour {
 public:
  static constexpr const char* kSessionsCountKey = "gameSessionsCount";
  static constexpr float kPausedTimeScale = 1e-6f;
  static constexpr int32_t kTopSortingOrder = 50;
  static constexpr int32_t kFirstLowerSortingOrder = 10;
  static constexpr int32_t kLastLowerSortingOrder = 49;

  static InterfaceManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<InterfaceManager>() : nullptr;
  }
  // True while the interface manager of the current world is loading (buttons do nothing then).
  static bool LoadingNow() {
    const InterfaceManager* manager = Instance();
    return manager && manager->loadingInProgress();
  }

  bool reviewWasRequested = false;
  bool timePaused = false;
  int32_t gameSessionsCount = 0;
  // The open screens in opening order; the last one is on top.
  std::vector<Engine::Ref<ScreenBase>> activeScreens;
  float fieldOfViewCorrection = 0;
  float screenRatio = 0;

  // Button handlers return at once while this holds: the loading screen was asked up and not yet
  // asked down, a loading overlay is open, or the first-run frame-rate check runs. Each of the
  // three is kept apart, so ending one never frees the buttons another still locks.
  bool loadingInProgress() const { return loadingScreenUp_ || loadingOverlays_ > 0 || frameRateCheckRunning_; }
  void SetLoadingScreenUp(bool up) { loadingScreenUp_ = up; }
  bool LoadingScreenUp() const { return loadingScreenUp_; }
  void OpenLoadingOverlay() { ++loadingOverlays_; }
  // False when no overlay was open (nothing changes).
  bool CloseLoadingOverlay();
  int32_t OpenLoadingOverlays() const { return loadingOverlays_; }
  // Set by world streaming when it starts the frame-rate check, cleared when the check ends.
  void SetFrameRateCheckRunning(bool running) { frameRateCheckRunning_ = running; }

  // Called by ScreenBase::Show and ::Hide only.
  void OpenScreen(ScreenBase* screen);
  void CloseScreen(ScreenBase* screen);
  bool HasActiveUi() const { return !activeScreens.empty(); }
  void StopTime(bool stop);
  void UpdateSessionsCount();
  void CalculateFieldOfView();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ProcessActiveScreens();

  bool loadingScreenUp_ = false;
  int32_t loadingOverlays_ = 0;
  bool frameRateCheckRunning_ = false;
};

}  // namespace GameAssets::Scripts::Interface
