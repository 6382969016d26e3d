#pragma once

#include "engine/core/World.h"
#include "screens/framework/FullScreenNotificationBase.h"

namespace GameAssets::Scripts::Interface {

// The full-screen success message. One per process, kept across scene loads; the first wins.
class SuccessScreen : public FullScreenNotificationBase {
 public:
  static SuccessScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<SuccessScreen>() : nullptr;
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
