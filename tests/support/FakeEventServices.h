#pragma once

// Stand-ins for the gameplay camera and the photo-mode screen as the driving events use them:
// every camera mode asked for, the preview framing, and how often photo mode was opened.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "systems/events/IEventServices.h"

namespace TestSupport {

class FakeEventCamera : public GameAssets::Scripts::Racing::IEventCamera {
 public:
  std::vector<GameAssets::Scripts::Racing::CameraMode> modes;
  Engine::Ref<Engine::Transform> previewTarget;
  float previewDistance = 0;
  void ChangeCamera(GameAssets::Scripts::Racing::CameraMode mode) override { modes.push_back(mode); }
  void SetPreview(Engine::Transform* target, float distanceOverride) override {
    previewTarget = target;
    previewDistance = distanceOverride;
  }
};

class FakePhotoMode : public GameAssets::Scripts::Racing::IEventPhotoMode {
 public:
  int shown = 0;
  void Show() override { ++shown; }
};

struct FakeEventServices {
  FakeEventCamera camera;
  FakePhotoMode photoMode;

  explicit FakeEventServices(Engine::World& world) : world_(world) {
    world.RegisterSingle<GameAssets::Scripts::Racing::IEventCamera>(&camera);
    world.RegisterSingle<GameAssets::Scripts::Racing::IEventPhotoMode>(&photoMode);
  }
  ~FakeEventServices() {
    world_.UnregisterSingle<GameAssets::Scripts::Racing::IEventCamera>(&camera);
    world_.UnregisterSingle<GameAssets::Scripts::Racing::IEventPhotoMode>(&photoMode);
  }
  FakeEventServices(const FakeEventServices&) = delete;
  FakeEventServices& operator=(const FakeEventServices&) = delete;

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
