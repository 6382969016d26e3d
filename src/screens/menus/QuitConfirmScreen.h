#pragma once

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// The quit confirmation: both answers only close it; no code opens it (a control bound to its
// Show can). One per process, kept across scene loads (the first one wins).
class QuitConfirmScreen : public ScreenBase {
 public:
  static QuitConfirmScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<QuitConfirmScreen>() : nullptr;
  }

  void Button_Yes() { Hide(); }
  void Button_No() { Hide(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

// A quit control's handler; quitting is not offered, so it does nothing.
class QuitGameTriggers : public Engine::Behaviour {
 public:
  void Button_Quit() {}
};

}  // namespace GameAssets::Scripts::Interface
