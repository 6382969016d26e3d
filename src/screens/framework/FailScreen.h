#pragma once

#include "engine/core/World.h"
#include "screens/framework/FullScreenNotificationBase.h"

namespace GameAssets::Scripts::Interface {

// The full-screen fail message. One per process, kept across scene loads; the first wins.
class FailScreen : public FullScreenNotificationBase {
 public:
  static FailScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<FailScreen>() : nullptr;
  }

 protected:
  void Awake() override {
    if (!GetWorld().RegisterSingle(this)) {
      Engine::Destroy(&GetGameObject());
      return;
    }
    if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
    FullScreenNotificationBase::Awake();
  }
  void OnDestroy() override { GetWorld().UnregisterSingle(this); }
};

}  // namespace GameAssets::Scripts::Interface
