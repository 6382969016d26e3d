#pragma once

#include "engine/core/World.h"
#include "ui/framework/FullScreenNotificationBase.h"

namespace GameAssets::Scripts::Interface {

// A full-screen message of which one lives per process, kept across scene loads; the first wins
// and later copies destroy themselves.
template <class Derived>
class SingleFullScreenNotification : public FullScreenNotificationBase {
 public:
  static Derived* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<Derived>() : nullptr;
  }

 protected:
  void Awake() override {
    if (!GetWorld().RegisterSingle(static_cast<Derived*>(this))) {
      Engine::Destroy(&GetGameObject());
      return;
    }
    if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
    FullScreenNotificationBase::Awake();
  }
  void OnDestroy() override { GetWorld().UnregisterSingle(static_cast<Derived*>(this)); }
};

}  // namespace GameAssets::Scripts::Interface
