#pragma once

#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Varkendel {

// The aim assist values the controller hands the camera every frame.
struct ControllerAimAssist {
  bool enabled = false;
  float radius = 0;
  float distance = 0;
  float xSpeed = 0;
  float ySpeed = 0;
  float angleLessThan = 0;
};

// What the player's controller reads of and sets on the gameplay camera rig. The game uses the
// camera controller (CameraControllerCamera); a world may register another as its single.
class IControllerCamera {
 public:
  virtual ~IControllerCamera() = default;
  // The game camera's ray through the viewport point (0.5, 0.5), and its forward and right.
  virtual Engine::Ray CenterRay() const = 0;
  virtual Engine::Vector3 CameraForward() const = 0;
  virtual Engine::Vector3 CameraRight() const = 0;
  // The rig object's own forward, right and yaw (degrees).
  virtual Engine::Vector3 RigForward() const = 0;
  virtual Engine::Vector3 RigRight() const = 0;
  virtual float RigYaw() const = 0;
  // The game camera itself for pointer rays; none while the rig has no camera.
  virtual Engine::Camera* GameCamera() const = 0;

  virtual void SetZoom(float distance, float minDistance, float maxDistance) = 0;
  virtual void SetTargetOffset(const Engine::Vector3& offset) = 0;
  virtual void SetTarget(Engine::Transform* target) = 0;
  virtual void SetAimAssist(const ControllerAimAssist& values) = 0;
  virtual void BlockInput(bool block) = 0;
  virtual void ResetCameraPosition() = 0;
  virtual void Recoil(float amount) = 0;
  virtual float FieldOfView() const = 0;
  virtual void SetFieldOfView(float fov) = 0;
  virtual float RotationSpeedScale() const = 0;
  virtual void SetRotationSpeedScale(float scale) = 0;
};

}  // namespace Varkendel
