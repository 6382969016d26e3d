#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

#define SHOOTER_CONTROLLER_VIEW_MODE_VALUES(X) X(Tps, 0) X(Fps, 1)
enum class ShooterControllerViewMode : uint8_t { SHOOTER_CONTROLLER_VIEW_MODE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(ShooterControllerViewMode, SHOOTER_CONTROLLER_VIEW_MODE_VALUES);
#undef SHOOTER_CONTROLLER_VIEW_MODE_VALUES

// The camera and crosshair side of a shooter-style player controller.
class IShooterWeaponController {
 public:
  virtual ~IShooterWeaponController() = default;

  virtual ShooterControllerViewMode GetViewMode() const = 0;
  virtual void SetViewMode(ShooterControllerViewMode viewMode) = 0;
  // The normal field of view of the current view mode, in degrees.
  virtual float GetCameraFov() const = 0;
  // The camera's field of view right now, in degrees.
  virtual float GetCurrentCameraFov() const = 0;
  virtual void SetCurrentCameraFov(float fov) = 0;
  // Factor on the camera's rotation speed (1 is normal).
  virtual void SetRotationSpeedScale(float scale) = 0;
  virtual void SetHideCrosshair(bool hide) = 0;
  virtual void UpdateCameraSettings() = 0;
};
