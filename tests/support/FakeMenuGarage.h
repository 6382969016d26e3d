/*
 * Logs each menu and camera call by name in one list, so a test can check both which calls the
 * main menu made and their order, such as a panel being hidden before the next is shown. It keeps
 * no visible or hidden state, and it is registered as the world's IMenuGarage from Awake to
 * OnDestroy.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "screens/menus/IMenuGarage.h"

// Stands in for the selection menus and the preview camera the main menu opens: every call is
// recorded in `calls`.
class FakeMenuGarage : public Engine::Behaviour, public GameAssets::Scripts::Interface::IMenuGarage {
 public:
  std::vector<std::string> calls;

  void ShowVehicleSelection() override { calls.emplace_back("ShowVehicleSelection"); }
  void HideVehicleSelection() override { calls.emplace_back("HideVehicleSelection"); }
  void ShowAvatarSelection() override { calls.emplace_back("ShowAvatarSelection"); }
  void HideAvatarSelection() override { calls.emplace_back("HideAvatarSelection"); }
  void SetupPreviewCamera(CameraPreset preset) override {
    // The preset is logged, not the method name. Anything other than VehicleSelect is written as
    // the avatar preset, so a further preset would need its own name here.
    calls.emplace_back(preset == CameraPreset::VehicleSelect ? "VehicleSelectPreset" : "AvatarSelectPreset");
  }
  void ClearPreviewCameraTarget() override { calls.emplace_back("ClearPreviewCameraTarget"); }
  void HideVehicleDataPanel() override { calls.emplace_back("HideVehicleDataPanel"); }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IMenuGarage>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IMenuGarage>(this); }
};
