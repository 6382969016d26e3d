#pragma once

#include <optional>

#include "definitions/items/BaseWeaponAbility.h"
#include "definitions/items/IShooterWeaponController.h"
#include "engine/assets/AssetReference.h"

class IZoomWeaponAbilityController;

// A scope: while active it narrows the camera's field of view and slows camera rotation; with a
// scope image it also switches to first-person view and shows the image instead of the crosshair.
// A zoom in or out takes 1 / ZOOM_SPEED seconds of frame time, accelerating from the field of
// view reached so far and landing exactly on the target.
class ZoomWeaponAbility : public BaseWeaponAbility {
 public:
  static constexpr float ZOOM_SPEED = 1.25f;
  // The model manager's hide request this ability owns.
  static constexpr uint8_t HIDE_SETTER = 1;

  float zoomingFov = 20;  // degrees
  float rotationSpeedScaleWhileZooming = 0.5f;
  bool disableRenderersOnZoom = false;   // hide the character's own model while zoomed
  Engine::AssetReference zoomCrosshair;  // sprite; empty keeps the normal crosshair and view mode

  // Run-time state of the current transition; it belongs to the (shared) asset.
  float currentZoomInterpTime = 0;
  float currentZoomFov = 0;
  IZoomWeaponAbilityController* zoomWeaponAbilityController = nullptr;
  std::optional<ShooterControllerViewMode> preActivateViewMode;

  // The controller must implement IZoomWeaponAbilityController; throws std::invalid_argument when
  // it is null or does not.
  void Setup(IWeaponAbilityController* controller, const CharacterItem& weapon) override;
  void Desetup() override;
  void ForceDeactivated() override;
  // These three throw std::logic_error when the ability is not set up.
  void OnPreActivate() override;
  WeaponAbilityState UpdateActivation(WeaponAbilityState state, float deltaTime) override;
  void OnPreDeactivate() override;

  template <class V>
  void Fields(V& v) {
    BaseWeaponAbility::Fields(v);
    v("zoomingFov", zoomingFov);
    v("rotationSpeedScaleWhileZooming", rotationSpeedScaleWhileZooming);
    v("disableRenderersOnZoom", disableRenderersOnZoom);
    v("zoomCrosshair", zoomCrosshair);
  }

 private:
  IZoomWeaponAbilityController& Zoom(const char* operation) const;
  bool HasZoomCrosshair() const { return zoomCrosshair.RuntimeKeyIsValid(); }
  // Whether the camera's field of view was moved away from normal and not brought back yet.
  bool fovMoved_ = false;
};
