#pragma once

// The player input manager as the walkers and screens read it, with every value set by the test.
// Registers itself as the world's input manager for as long as it lives.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"
#include "vehicles/input/IPlayerInputManager.h"

namespace TestSupport {

class FakePlayerInput : public GameAssets::Scripts::Input::IPlayerInputManager {
 public:
  explicit FakePlayerInput(Engine::World& world) : world_(world) { world_.RegisterSingle<IPlayerInputManager>(this); }
  ~FakePlayerInput() override { world_.UnregisterSingle<IPlayerInputManager>(this); }
  FakePlayerInput(const FakePlayerInput&) = delete;
  FakePlayerInput& operator=(const FakePlayerInput&) = delete;

  void SetNewSelection(Engine::GameObject* newSelection) override { selected = newSelection; }
  Engine::Vector2 MoveDelta() const override { return moveDelta; }
  bool Jump() const override { return jump; }

  Engine::GameObject* selected = nullptr;
  Engine::Vector2 moveDelta;
  bool jump = false;

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
