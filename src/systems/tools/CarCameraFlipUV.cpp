/*
 * Renders the mirror camera by hand at a limited rate, with the flipped matrix and the culling
 * flag set before each render.
 */
#include "systems/tools/CarCameraFlipUV.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace GameAssets::Scripts::Tools {

Engine::Matrix4x4 CarCameraFlipUV::DefaultProjection(const Engine::Camera& camera) {
  return Engine::Matrix4x4::Perspective(camera.fieldOfView, camera.Aspect(), camera.nearClipPlane, camera.farClipPlane);
}

void CarCameraFlipUV::Start() {
  // The camera renders only when asked (below), never on its own.
  if (Engine::Camera* camera = mirrorCamera.Get()) camera->SetEnabled(false);
}

void CarCameraFlipUV::Update() {
  Engine::Camera* camera = mirrorCamera.Get();
  if (!camera || fps <= 0) return;
  _elapsed += Engine::Time::DeltaTime();
  // At 10 fps a render waits until more than 0.1 s has built up; the surplus is dropped.
  if (_elapsed <= 1.0f / static_cast<float>(fps)) return;
  _elapsed = 0;
  RenderMirrored(*camera);
}

void CarCameraFlipUV::RenderMirrored(Engine::Camera& camera) {
  // Negating x before the projection swaps left and right in the picture.
  _matrix = DefaultProjection(camera) * Engine::Matrix4x4::Scale({-1, 1, 1});
  invertCulling_ = true;
  camera.Render();
  invertCulling_ = false;
}

}  // namespace GameAssets::Scripts::Tools
