#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "systems/camera/ICameraPlayer.h"
#include "ui/input/IInputScreens.h"

// Stands in for the screens, the scene switcher, the locations and the options as the input
// manager and the cameras read them: each flag and setting is what the test sets; the pause, map
// and photo toggles flip the matching flag (when the test says the screen exists) and every
// command is recorded by name ("Pause", "Map", "Photo", "ResetCar").
class FakeGameplayScreens : public Engine::Behaviour,
                            public GameAssets::Scripts::Input::IInputScreens,
                            public GameAssets::Scripts::Cameras::ICameraScreens {
 public:
  bool loading = false;
  bool activeUi = false;
  bool gamePlayScene = true;
  bool bigMap = false;
  bool photoMode = false;
  bool insideProperty = false;
  int32_t controlsMode = 0;
  float sensitivity = 1;
  bool screensExist = true;
  float fieldOfViewCorrection = 0;
  int32_t fpsSettings = 1;
  float drawDistance = 1000;
  std::vector<std::string> calls;

  bool LoadingInProgress() const override { return loading; }
  bool HasActiveUi() const override { return activeUi; }
  bool InGamePlayScene() const override { return gamePlayScene; }
  bool BigMapVisible() const override { return bigMap; }
  bool PhotoModeVisible() const override { return photoMode; }
  bool InsideProperty() const override { return insideProperty; }
  int32_t ControlsMode() const override { return controlsMode; }
  float Sensitivity() const override { return sensitivity; }
  bool TogglePauseMenu() override { return Toggle("Pause", nullptr); }
  bool ToggleBigMap() override { return Toggle("Map", &bigMap); }
  bool TogglePhotoCamera() override { return Toggle("Photo", &photoMode); }
  void ResetCarPosition() override { calls.emplace_back("ResetCar"); }

  float FieldOfViewCorrection() const override { return fieldOfViewCorrection; }
  int32_t FpsSettings() const override { return fpsSettings; }
  float DrawDistance() const override { return drawDistance; }

  size_t Count(const std::string& call) const {
    size_t n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

 protected:
  void Awake() override {
    GetWorld().RegisterSingle<IInputScreens>(this);
    GetWorld().RegisterSingle<ICameraScreens>(this);
  }
  void OnDestroy() override {
    GetWorld().UnregisterSingle<IInputScreens>(this);
    GetWorld().UnregisterSingle<ICameraScreens>(this);
  }

 private:
  bool Toggle(const char* name, bool* flag) {
    if (!screensExist) return false;
    calls.emplace_back(name);
    if (flag) *flag = !*flag;
    return true;
  }
};
