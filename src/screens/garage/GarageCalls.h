#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameAssets::Scripts::Interface {

// What every garage screen asks of the framework and the input.
class GarageCalls {
 public:
  // The interface manager's loading flag (false without one).
  static bool Loading();
  static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(active);
  }
  // The object becomes the current interface selection (when an input manager exists).
  static void SetNewSelection(const Engine::Ref<Engine::GameObject>& object);
};

}  // namespace GameAssets::Scripts::Interface
