/*
 * Drives a scope zoom on the controller given to Setup. OnPreActivate and OnPreDeactivate record
 * the starting field of view, UpdateActivation then moves it each frame and reports when the
 * target is reached, and ForceDeactivated restores everything at once. Setup must come before the
 * activation calls.
 */
#include "definitions/items/ZoomWeaponAbility.h"

#include <stdexcept>
#include <string>

#include "definitions/items/IZoomWeaponAbilityController.h"
#include "engine/core/math/Mathf.h"

namespace {

// Moves `current` toward `target` by the transition's fraction so far; the last step lands on
// the target itself, so a finished zoom leaves no rounding residue on the camera.
float StepFov(float current, float target, float interpTime) {
  // The fraction is applied to what is left, not to the whole distance, so the motion speeds up.
  // From 60 to 20 with frames of 0.1 s, the fractions 0.125 and 0.25 give 55 and then 46.25.
  const float t = Engine::Mathf::Clamp01(interpTime);
  if (t >= 1) return target;
  return current + (target - current) * t;
}

}  // namespace

void ZoomWeaponAbility::Setup(IWeaponAbilityController* newController, const CharacterItem& newWeapon) {
  // Both checks run before anything is stored, so a rejected controller leaves the ability as it
  // was.
  if (newController == nullptr) throw std::invalid_argument("ZoomWeaponAbility '" + Name() + "': no controller");
  auto* zoom = dynamic_cast<IZoomWeaponAbilityController*>(newController);
  if (zoom == nullptr) throw std::invalid_argument("ZoomWeaponAbility '" + Name() + "': the controller cannot zoom");
  BaseWeaponAbility::Setup(newController, newWeapon);
  zoomWeaponAbilityController = zoom;
  fovMoved_ = false;
  zoom->InitialZoomCrosshair();
}

void ZoomWeaponAbility::Desetup() {
  // Must run while the controller is still set, because without it nothing could be restored.
  ForceDeactivated();
  zoomWeaponAbilityController = nullptr;
  BaseWeaponAbility::Desetup();
}

void ZoomWeaponAbility::ForceDeactivated() {
  IZoomWeaponAbilityController* zoom = zoomWeaponAbilityController;
  if (zoom == nullptr) return;  // never set up: nothing was changed
  // The remembered mode is used once: a later weapon change must not undo a mode chosen since.
  if (preActivateViewMode) zoom->SetViewMode(*preActivateViewMode);
  preActivateViewMode.reset();
  // A zoom cut short (death, weapon change) would otherwise leave the camera narrowed.
  if (fovMoved_) zoom->SetCurrentCameraFov(zoom->GetCameraFov());
  fovMoved_ = false;
  currentZoomInterpTime = 0;
  zoom->SetRotationSpeedScale(1);
  zoom->SetShowZoomCrosshair(false);
  zoom->SetHideCrosshair(false);
  zoom->UpdateCameraSettings();
  if (disableRenderersOnZoom) zoom->SetOwningCharacterIsHide(HIDE_SETTER, false);
}

void ZoomWeaponAbility::OnPreActivate() {
  IZoomWeaponAbilityController& zoom = Zoom("OnPreActivate");
  // Read before the switch to first person below, otherwise the mode to return to would be lost.
  preActivateViewMode = zoom.GetViewMode();
  if (HasZoomCrosshair()) {
    zoom.SetViewMode(ShooterControllerViewMode::Fps);
    zoom.SetZoomCrosshairSprite(zoomCrosshair);
  }
  zoom.SetRotationSpeedScale(rotationSpeedScaleWhileZooming);
  currentZoomInterpTime = 0;
  // Starts from where the camera is now, so reversing a half-finished zoom causes no jump.
  currentZoomFov = zoom.GetCurrentCameraFov();
}

WeaponAbilityState ZoomWeaponAbility::UpdateActivation(WeaponAbilityState state, float deltaTime) {
  IZoomWeaponAbilityController& zoom = Zoom("UpdateActivation");
  bool hide = state == WeaponAbilityState::Activating;
  // The fraction grows by 1.25 per second, so a full transition takes 0.8 s: a frame of 0.02 s
  // adds 0.025.
  const float step = deltaTime * ZOOM_SPEED;
  if (state == WeaponAbilityState::Activating) {
    currentZoomInterpTime += step;
    currentZoomFov = StepFov(currentZoomFov, zoomingFov, currentZoomInterpTime);
    zoom.SetCurrentCameraFov(currentZoomFov);
    fovMoved_ = true;
    if (currentZoomInterpTime >= 1) {
      currentZoomInterpTime = 0;
      state = WeaponAbilityState::Activated;
      hide = true;
    }
  } else if (state == WeaponAbilityState::Deactivating) {
    // The target is read from the controller each frame, so a normal field of view changed during
    // the zoom out is still met.
    currentZoomInterpTime += step;
    currentZoomFov = StepFov(currentZoomFov, zoom.GetCameraFov(), currentZoomInterpTime);
    zoom.SetCurrentCameraFov(currentZoomFov);
    fovMoved_ = true;
    if (currentZoomInterpTime >= 1) {
      currentZoomInterpTime = 0;
      state = WeaponAbilityState::Deactivated;
      hide = false;
      // The camera is back at normal, so a later ForceDeactivated need not touch it.
      fovMoved_ = false;
    }
  }
  if (state == WeaponAbilityState::Activated) hide = true;
  // The scope image and the normal crosshair swap together. The image appears from the first frame
  // of zooming in and goes on the first frame of zooming out.
  const bool showScope = HasZoomCrosshair() && hide;
  zoom.SetShowZoomCrosshair(showScope);
  zoom.SetHideCrosshair(showScope);
  if (disableRenderersOnZoom) zoom.SetOwningCharacterIsHide(HIDE_SETTER, hide);
  return state;
}

void ZoomWeaponAbility::OnPreDeactivate() {
  IZoomWeaponAbilityController& zoom = Zoom("OnPreDeactivate");
  if (preActivateViewMode) zoom.SetViewMode(*preActivateViewMode);
  // Cleared once used, so a later ForceDeactivated does not set the view mode again.
  preActivateViewMode.reset();
  zoom.SetRotationSpeedScale(1);
  currentZoomInterpTime = 0;
  currentZoomFov = zoom.GetCurrentCameraFov();
}

// Gives the activation steps a controller that is certain to be non-null, and names the failing
// step in the exception.
IZoomWeaponAbilityController& ZoomWeaponAbility::Zoom(const char* operation) const {
  if (zoomWeaponAbilityController == nullptr)
    throw std::logic_error("ZoomWeaponAbility '" + Name() + "': " + operation + " before Setup");
  return *zoomWeaponAbilityController;
}
