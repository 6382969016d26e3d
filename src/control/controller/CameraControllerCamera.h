#pragma once

#include "control/controller/IControllerCamera.h"

namespace Engine {
class World;
}

namespace Varkendel {

// The controller's camera in the game: the gameplay camera rig of the world. Exists only while
// the world has the rig (the controller's frame does nothing without one).
class CameraControllerCamera : public IControllerCamera {
 public:
  explicit CameraControllerCamera(Engine::World& world) : world_(world) {}
  // Whether the world has the rig now.
  bool Present() const;

  Engine::Ray CenterRay() const override;
  Engine::Vector3 CameraForward() const override;
  Engine::Vector3 CameraRight() const override;
  Engine::Vector3 RigForward() const override;
  Engine::Vector3 RigRight() const override;
  float RigYaw() const override;
  Engine::Camera* GameCamera() const override;
  void SetZoom(float distance, float minDistance, float maxDistance) override;
  void SetTargetOffset(const Engine::Vector3& offset) override;
  void SetTarget(Engine::Transform* target) override;
  void SetAimAssist(const ControllerAimAssist& values) override;
  void BlockInput(bool block) override;
  void ResetCameraPosition() override;
  void Recoil(float amount) override;
  float FieldOfView() const override;
  void SetFieldOfView(float fov) override;
  float RotationSpeedScale() const override;
  void SetRotationSpeedScale(float scale) override;

 private:
  Engine::World& world_;
  Engine::Vector3 targetOffset_;
};

}  // namespace Varkendel
