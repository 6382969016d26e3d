#pragma once

// A stand-in for the owning player's controller: a camera, a view mode with its two fields of
// view, a crosshair, a scope image and the character model's hide requests. It drives its
// weapon ability from its frames the way the player controller does.

#include <cstdint>
#include <set>

#include "definitions/items/IZoomWeaponAbilityController.h"
#include "definitions/items/WeaponAbilityDriver.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace ItemTesting {

class TestZoomController : public Engine::Behaviour, public IZoomWeaponAbilityController {
 public:
  float tpsFov = 60;
  float fpsFov = 45;
  ShooterControllerViewMode viewMode = ShooterControllerViewMode::Tps;
  float rotationSpeedScale = 1;
  bool hideCrosshair = false;
  std::set<uint8_t> hideRequests;  // setters asking to hide the character model
  int32_t initialZoomCrosshairCalls = 0;
  int32_t updateCameraSettingsCalls = 0;
  Engine::Ref<Engine::Camera> camera;
  Engine::Ref<Engine::Image> zoomCrosshair;  // null: the controller has no scope image
  WeaponAbilityDriver driver;

  // Gives the controller a camera and, when asked, an (initially hidden) scope image.
  void Build(bool withScopeImage) {
    camera = GetGameObject().AddComponent<Engine::Camera>();
    camera->fieldOfView = tpsFov;
    if (!withScopeImage) return;
    Engine::GameObject* image = Engine::GameObject::Create(GetWorld(), "ZoomCrosshair");
    zoomCrosshair = image->AddComponent<Engine::Image>();
    image->SetActive(false);
  }

  bool ModelHidden() const { return !hideRequests.empty(); }
  bool ScopeShown() const { return zoomCrosshair && zoomCrosshair->GetGameObject().ActiveSelf(); }
  float Fov() const { return camera->fieldOfView; }

  // IWeaponAbilityController
  void SetOwningCharacterIsHide(uint8_t setter, bool isHide) override {
    if (isHide) hideRequests.insert(setter);
    else hideRequests.erase(setter);
  }

  // IShooterWeaponController
  ShooterControllerViewMode GetViewMode() const override { return viewMode; }
  void SetViewMode(ShooterControllerViewMode mode) override { viewMode = mode; }
  float GetCameraFov() const override { return viewMode == ShooterControllerViewMode::Fps ? fpsFov : tpsFov; }
  // The camera may already be gone while the object is being destroyed.
  float GetCurrentCameraFov() const override { return camera ? camera->fieldOfView : GetCameraFov(); }
  void SetCurrentCameraFov(float fov) override {
    if (camera) camera->fieldOfView = fov;
  }
  void SetRotationSpeedScale(float scale) override { rotationSpeedScale = scale; }
  void SetHideCrosshair(bool hide) override { hideCrosshair = hide; }
  void UpdateCameraSettings() override { ++updateCameraSettingsCalls; }

  // IZoomWeaponAbilityController
  void InitialZoomCrosshair() override {
    ++initialZoomCrosshairCalls;
    if (!zoomCrosshair) return;
    zoomCrosshair->preserveAspect = true;
    zoomCrosshair->raycastTarget = false;
  }
  void SetZoomCrosshairSprite(const Engine::AssetReference& sprite) override {
    if (zoomCrosshair) zoomCrosshair->sprite = sprite.key;
  }
  void SetShowZoomCrosshair(bool show) override {
    if (zoomCrosshair && zoomCrosshair->GetGameObject().ActiveSelf() != show)
      zoomCrosshair->GetGameObject().SetActive(show);
  }

 protected:
  void Update() override { driver.Update(GetWorld().GetTime().deltaTime); }
  void OnDestroy() override { driver.Release(); }
};

// A controller that has a camera but no zoom support.
class TestPlainController : public IWeaponAbilityController {
 public:
  void SetOwningCharacterIsHide(uint8_t, bool) override {}
};

}  // namespace ItemTesting
