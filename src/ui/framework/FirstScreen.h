#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace GameAssets::Scripts::Interface {

// The first screen of its kind in a world stays: it becomes the world's single instance of `T`
// and, when it sits at the root, outlives scene loads. A later one destroys its own object and
// gets false, so its Awake stops there.
template <class T>
bool KeepFirstScreen(T& screen) {
  Engine::World& world = screen.GetWorld();
  if (!world.RegisterSingle(&screen)) {
    world.Destroy(&screen.GetGameObject());
    return false;
  }
  if (!screen.GetTransform().Parent()) world.DontDestroyOnLoad(screen.GetGameObject());
  return true;
}

}  // namespace GameAssets::Scripts::Interface
