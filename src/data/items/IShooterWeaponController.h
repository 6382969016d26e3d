#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

enum class ShooterControllerViewMode : uint8_t {
  Tps = 0,
  Fps = 1,
};

template <>
struct Engine::EnumNames<ShooterControllerViewMode> {
  static constexpr Engine::EnumName<ShooterControllerViewMode> items[] = {
      {ShooterControllerViewMode::Tps, "Tps"},
      {ShooterControllerViewMode::Fps, "Fps"},
  };
};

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
