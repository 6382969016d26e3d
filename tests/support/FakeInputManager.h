#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "ui/input/IPlayerInputManager.h"

namespace Engine {
class GameObject;
}

// Stands in for the game's input manager: records every control handed the interface selection,
// so a test reads which control a screen focused last, and answers the move input and jump button
// the test sets.
class FakeInputManager : public Engine::Behaviour, public GameAssets::Scripts::Input::IPlayerInputManager {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> selections;
  Engine::Vector2 moveDelta;
  bool jump = false;
  bool blockInput = false;

  void SetNewSelection(Engine::GameObject* newSelection) override { selections.emplace_back(newSelection); }
  Engine::GameObject* Selected() const { return selections.empty() ? nullptr : selections.back().Get(); }
  Engine::Vector2 MoveDelta() const override { return moveDelta; }
  bool Jump() const override { return jump; }
  bool BlockInput() const override { return blockInput; }
  void SetBlockInput(bool block) override { blockInput = block; }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IPlayerInputManager>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IPlayerInputManager>(this); }
};
