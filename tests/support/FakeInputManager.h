#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "vehicles/input/IPlayerInputManager.h"

namespace Engine {
class GameObject;
}

// Stands in for the game's input manager: records every control handed the interface selection,
// so a test reads which control a screen focused last.
class FakeInputManager : public Engine::Behaviour, public GameAssets::Scripts::Input::IPlayerInputManager {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> selections;

  void SetNewSelection(Engine::GameObject* newSelection) override { selections.emplace_back(newSelection); }
  Engine::GameObject* Selected() const { return selections.empty() ? nullptr : selections.back().Get(); }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IPlayerInputManager>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IPlayerInputManager>(this); }
};
