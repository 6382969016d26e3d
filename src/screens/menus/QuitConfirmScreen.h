#pragma once

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// The quit confirmation: yes ends the game after this frame, no (or Escape) closes it; the
// menu's quit control opens it. Its buttons are the window's "Yes" and "No". One per process,
// kept across scene loads (the first one wins).
class QuitConfirmScreen : public ScreenBase {
 public:
  static QuitConfirmScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<QuitConfirmScreen>() : nullptr;
  }

  void Button_Yes();
  void Button_No() { Hide(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

// A quit control: its button, or Escape while the button can be pressed (no screen over it),
// opens the quit confirmation; Escape while the confirmation is open answers no.
class QuitGameTriggers : public Engine::Behaviour {
 public:
  void Button_Quit();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace GameAssets::Scripts::Interface
