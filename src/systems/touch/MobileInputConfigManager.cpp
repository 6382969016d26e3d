/*
 * Runs a layout editing session over the touch controls below this object. Enabling puts them in
 * edit mode and registers the editor, which is how a pressed control finds it and gets bound to
 * the sliders. Disabling saves, then ends edit mode, then unregisters.
 */
#include "systems/touch/MobileInputConfigManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "systems/touch/MobileInputConfig.h"

namespace GameAssets::Scripts::Input {

void MobileInputConfigManager::OnEnable() {
  TurnOnEditMode();
  GetWorld().RegisterSingle(this);
}

void MobileInputConfigManager::OnDisable() {
  // Must come before edit mode is turned off: the controls' save methods do nothing without the
  // flag.
  SaveConfig();
  TurnOffEditMode();
  GetWorld().UnregisterSingle(this);
}

void MobileInputConfigManager::SetEditMode(bool on) {
  for (MobileInputConfig* control : GetGameObject().GetComponentsInChildren<MobileInputConfig>(true))
    control->isEditMode = on;
}

void MobileInputConfigManager::TurnOnEditMode() { SetEditMode(true); }

void MobileInputConfigManager::TurnOffEditMode() { SetEditMode(false); }

void MobileInputConfigManager::SaveConfig() {
  for (MobileInputConfig* control : GetGameObject().GetComponentsInChildren<MobileInputConfig>(true)) {
    control->SavePosition();
    control->SaveScale();
    control->SaveAlpha();
  }
  // Reloads across the world, so active controls outside this object that share a save key take on
  // the new layout too.
  LoadConfig();
}

void MobileInputConfigManager::LoadConfig() {
  for (MobileInputConfig* control : GetWorld().FindObjectsOfType<MobileInputConfig>()) {
    // Inactive controls are passed over; they load for themselves when they are enabled.
    if (!control->IsActiveAndEnabled()) continue;
    control->LoadPosition();
    control->LoadScale();
    control->LoadAlpha();
  }
}

void MobileInputConfigManager::ResetConfig() {
  for (MobileInputConfig* control : GetGameObject().GetComponentsInChildren<MobileInputConfig>(true)) {
    if (!control->isEditMode) continue;
    control->ResetPosition();
    control->ResetScale();
    control->ResetAlpha();
  }
}

void MobileInputConfigManager::SelectMobileInput(MobileInputConfig* input) {
  if (!input) return;
  // The listeners hold this reference and check it on each change, so a slider moved after the
  // control is gone does nothing.
  Engine::Ref<MobileInputConfig> selected = input;
  if (Engine::Slider* slider = scaleSlider.Get()) {
    // The old listener goes before the range and value change, and the new one comes after, so
    // setting up the slider can't alter the control selected before.
    slider->onValueChanged.Remove(scaleListener_);
    slider->SetMinValue(MobileInputConfig::MinScale);
    slider->SetMaxValue(MobileInputConfig::MaxScale);
    slider->SetValue(input->CurrentScale());
    scaleListener_ = slider->onValueChanged.Add([selected](float v) {
      if (MobileInputConfig* control = selected.Get()) control->SetScale(v);
    });
  }
  if (Engine::Slider* slider = alphaSlider.Get()) {
    slider->onValueChanged.Remove(alphaListener_);
    slider->SetMinValue(MobileInputConfig::MinAlpha);
    slider->SetMaxValue(MobileInputConfig::MaxAlpha);
    slider->SetValue(input->CurrentAlpha());
    alphaListener_ = slider->onValueChanged.Add([selected](float v) {
      if (MobileInputConfig* control = selected.Get()) control->SetAlpha(v);
    });
  }
}

}  // namespace GameAssets::Scripts::Input
