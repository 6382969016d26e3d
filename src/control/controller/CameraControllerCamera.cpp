/*
 * Passes the controller's camera calls on to the world's CameraController, called the rig here.
 * The rig is looked up anew in each call, so it may appear, be replaced or vanish between calls.
 * Without one, setters that go to the rig do nothing and getters return a fixed fallback. The
 * target offset is the only value stored in this object.
 */
#include "control/controller/CameraControllerCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "systems/camera/CameraController.h"

namespace Varkendel {

namespace {

using GameAssets::Scripts::Cameras::CameraController;

CameraController* Rig(Engine::World& world) { return CameraController::Instance(world); }

}  // namespace

bool CameraControllerCamera::Present() const { return Rig(world_) != nullptr; }

Engine::Camera* CameraControllerCamera::GameCamera() const {
  CameraController* rig = Rig(world_);
  // Null both when there is no rig and when the rig has no camera, so callers need a single check.
  return rig ? rig->gameCamera.Get() : nullptr;
}

Engine::Ray CameraControllerCamera::CenterRay() const {
  // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the middle of the view whatever the
  // resolution.
  if (Engine::Camera* camera = GameCamera()) return camera->ViewportPointToRay({0.5f, 0.5f, 0});
  CameraController* rig = Rig(world_);
  // Without a camera the ray starts at the rig and follows its forward direction; without a rig it
  // is a default-constructed ray.
  return rig ? Engine::Ray(rig->GetTransform().Position(), rig->GetTransform().Forward()) : Engine::Ray();
}

Engine::Vector3 CameraControllerCamera::CameraForward() const {
  if (Engine::Camera* camera = GameCamera()) return camera->GetTransform().Forward();
  // Falls back to the rig's direction and, through RigForward, to the world's forward axis, so
  // movement code gets a direction in every case.
  return RigForward();
}

Engine::Vector3 CameraControllerCamera::CameraRight() const {
  if (Engine::Camera* camera = GameCamera()) return camera->GetTransform().Right();
  return RigRight();
}

Engine::Vector3 CameraControllerCamera::RigForward() const {
  CameraController* rig = Rig(world_);
  return rig ? rig->GetTransform().Forward() : Engine::Vector3::forward;
}

Engine::Vector3 CameraControllerCamera::RigRight() const {
  CameraController* rig = Rig(world_);
  return rig ? rig->GetTransform().Right() : Engine::Vector3::right;
}

float CameraControllerCamera::RigYaw() const {
  CameraController* rig = Rig(world_);
  // Only the turn about the vertical axis is taken; the rig's pitch and roll are left out.
  return rig ? rig->GetTransform().EulerAngles().y : 0.0f;
}

void CameraControllerCamera::SetZoom(float distance, float minDistance, float maxDistance) {
  if (CameraController* rig = Rig(world_)) {
    // The distance is stored as given, without being clamped to the two limits here.
    rig->zoomDistance = distance;
    rig->minZoomDistance = minDistance;
    rig->maxZoomDistance = maxDistance;
  }
}

// The rig frames the character by its presets; the offset is kept for what reads it back.
void CameraControllerCamera::SetTargetOffset(const Engine::Vector3& offset) { targetOffset_ = offset; }

void CameraControllerCamera::SetTarget(Engine::Transform* target) {
  if (CameraController* rig = Rig(world_)) rig->target = target;
}

void CameraControllerCamera::SetAimAssist(const ControllerAimAssist& values) {
  if (CameraController* rig = Rig(world_)) {
    // The values are copied even when assist is disabled, so the rig holds the complete set from
    // the latest call.
    rig->enableAimAssist = values.enabled;
    rig->aimAssistRadius = values.radius;
    rig->aimAssistDistance = values.distance;
    rig->aimAssistXSpeed = values.xSpeed;
    rig->aimAssistYSpeed = values.ySpeed;
    rig->aimAssistAngleLessThan = values.angleLessThan;
  }
}

void CameraControllerCamera::BlockInput(bool block) {
  if (CameraController* rig = Rig(world_)) rig->BlockInput(block);
}

void CameraControllerCamera::ResetCameraPosition() {
  if (CameraController* rig = Rig(world_)) rig->ResetCameraPosition();
}

void CameraControllerCamera::Recoil(float amount) {
  if (CameraController* rig = Rig(world_)) rig->Recoil(amount);
}

float CameraControllerCamera::FieldOfView() const {
  CameraController* rig = Rig(world_);
  // 0 stands for having no rig, so code that saves this value to restore it later should check
  // Present first.
  return rig ? rig->fieldOfView : 0.0f;
}

void CameraControllerCamera::SetFieldOfView(float fov) {
  // Not remembered without a rig: one that appears later keeps its own field of view until this is
  // called again.
  if (CameraController* rig = Rig(world_)) rig->fieldOfView = fov;
}

float CameraControllerCamera::RotationSpeedScale() const {
  CameraController* rig = Rig(world_);
  // The fallback is 1, which leaves a speed unchanged when multiplied by it.
  return rig ? rig->rotationSpeedScale : 1.0f;
}

void CameraControllerCamera::SetRotationSpeedScale(float scale) {
  if (CameraController* rig = Rig(world_)) rig->rotationSpeedScale = scale;
}

}  // namespace Varkendel
