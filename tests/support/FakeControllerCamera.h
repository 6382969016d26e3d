/*
 * Splits the camera interface into values a test arranges and values it reads back afterwards. The
 * getters return their fields as they stand, the setters overwrite theirs, and field of view and
 * rotation speed scale do both, so a value set through the interface is what the next read
 * returns. The constructor puts the object in the world's slot for the camera interface and the
 * destructor takes it out, so the world must outlive it.
 */
#pragma once

#include <string>
#include <vector>

#include "control/controller/IControllerCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace TestSupport {

// Stands in for the gameplay camera rig as the player controller sees it: the centre ray, the
// camera's and the rig's axes are what the test sets; the values handed over are kept, and the
// rig's actions recorded as lines. Registered as its world's controller camera.
class FakeControllerCamera : public Varkendel::IControllerCamera {
 public:
  // The ray, the axes and the yaw are independent fields: setting rigYaw to 90 leaves rigForward
  // and centerRay unchanged, so a test that turns the rig sets each one the code under test reads.
  Engine::Ray centerRay{Engine::Vector3{0, 1.5f, -3}, Engine::Vector3::forward};
  Engine::Vector3 cameraForward = Engine::Vector3::forward;
  Engine::Vector3 cameraRight = Engine::Vector3::right;
  Engine::Vector3 rigForward = Engine::Vector3::forward;
  Engine::Vector3 rigRight = Engine::Vector3::right;
  float rigYaw = 0;
  Engine::Camera* camera = nullptr;

  float zoomDistance = 0, minZoomDistance = 0, maxZoomDistance = 0;
  // Counts calls, not differences: setting the same zoom twice adds 2.
  int zoomChanges = 0;
  Engine::Vector3 targetOffset;
  Engine::Ref<Engine::Transform> target;
  Varkendel::ControllerAimAssist aimAssist;
  bool inputBlocked = false;
  float fieldOfView = 60;
  float rotationSpeedScale = 1;
  std::vector<std::string> calls;

  explicit FakeControllerCamera(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IControllerCamera>(this);
  }
  ~FakeControllerCamera() override { world_.UnregisterSingle<Varkendel::IControllerCamera>(this); }
  // The world is given this object's address; a copy would unregister on destruction without ever
  // having registered.
  FakeControllerCamera(const FakeControllerCamera&) = delete;
  FakeControllerCamera& operator=(const FakeControllerCamera&) = delete;

  Engine::Ray CenterRay() const override { return centerRay; }
  Engine::Vector3 CameraForward() const override { return cameraForward; }
  Engine::Vector3 CameraRight() const override { return cameraRight; }
  Engine::Vector3 RigForward() const override { return rigForward; }
  Engine::Vector3 RigRight() const override { return rigRight; }
  float RigYaw() const override { return rigYaw; }
  Engine::Camera* GameCamera() const override { return camera; }
  void SetZoom(float distance, float minDistance, float maxDistance) override {
    zoomDistance = distance;
    minZoomDistance = minDistance;
    maxZoomDistance = maxDistance;
    ++zoomChanges;
  }
  void SetTargetOffset(const Engine::Vector3& offset) override { targetOffset = offset; }
  void SetTarget(Engine::Transform* t) override { target = t; }
  void SetAimAssist(const Varkendel::ControllerAimAssist& values) override { aimAssist = values; }
  void BlockInput(bool block) override { inputBlocked = block; }
  void ResetCameraPosition() override { calls.emplace_back("ResetCameraPosition"); }
  // std::to_string writes six decimals, so an amount of 0.5 is recorded as "Recoil(0.500000)".
  void Recoil(float amount) override { calls.push_back("Recoil(" + std::to_string(amount) + ")"); }
  float FieldOfView() const override { return fieldOfView; }
  void SetFieldOfView(float fov) override { fieldOfView = fov; }
  float RotationSpeedScale() const override { return rotationSpeedScale; }
  void SetRotationSpeedScale(float scale) override { rotationSpeedScale = scale; }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
