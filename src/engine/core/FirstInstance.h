#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

// The first instance of a persistent behaviour in a world wins: a later one, made by another
// scene or template while the first still lives, destroys its own object. True for the instance
// that stays, which then registers itself as the world's single one.
template <class T>
bool KeepFirstInstance(T& self) {
  World& world = self.GetWorld();
  T* existing = world.template Single<T>();
  if (existing && existing != &self && !existing->GetGameObject().IsDestroyed()) {
    world.Destroy(&self.GetGameObject());
    return false;
  }
  return true;
}

}  // namespace Engine
