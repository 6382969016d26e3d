#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "vehicles/input/IPlayerInputManager.h"

namespace GameAssets::Scripts::Input {

// The single input source, as far as the screens and walkers use it: the interface selection and
// the move and jump state. The input subsystem builds out the polling of movement, driving and the
// map and pause buttons.
class PlayerInputManager : public Engine::Behaviour, public IPlayerInputManager {
 public:
  // Makes the object the event system's selection (skipped while the event system is itself
  // changing it) and remembers it; a button or toggle on it is selected, else an input field is
  // selected and activated for typing.
  void SetNewSelection(Engine::GameObject* newSelection) override;
  Engine::GameObject* Selected() const { return selected_.Get(); }
  Engine::Vector2 MoveDelta() const override { return moveDelta_; }
  bool Jump() const override { return jump_; }
  bool BlockInput() const override { return blockInput; }
  void SetBlockInput(bool block) override { blockInput = block; }

  bool blockInput = false;

 protected:
  void Awake() override { GetWorld().RegisterSingle<IPlayerInputManager>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IPlayerInputManager>(this); }

 private:
  Engine::Ref<Engine::GameObject> selected_;
  Engine::Vector2 moveDelta_;
  bool jump_ = false;
};

}  // namespace GameAssets::Scripts::Input
