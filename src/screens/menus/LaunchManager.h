#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoadOperation.h"

namespace GameAssets::Scripts::Interface {

// The boot scene's launcher: loads the "Intro" scene in the background at high priority and lets
// it replace the boot scene once its load has reached 0.9. One per process, kept across scene
// loads (the first one wins).
class LaunchManager : public Engine::Behaviour {
 public:
  static constexpr const char* kIntroScene = "Intro";
  static constexpr float kActivationProgress = 0.9f;

  static LaunchManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<LaunchManager>() : nullptr;
  }

  // The load of "Intro" the launch routine drives (invalid before it starts).
  const Engine::SceneLoadOperation& IntroLoad() const { return introLoad_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine LoadSceneAsync();
  bool registered_ = false;
  Engine::SceneLoadOperation introLoad_;
};

// The "Intro" scene's one job: ask for the main menu when it starts.
class IntroManager : public Engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace GameAssets::Scripts::Interface
