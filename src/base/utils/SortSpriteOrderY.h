#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Renderer;
}

namespace Varkendel::UtilsComponents {

// Draws higher objects behind lower ones: the sorting order of the object's renderer follows
// its world height (order = -height x 100, truncated toward zero).
class SortSpriteOrderY : public Engine::Behaviour {
 public:
  void Update() override;
  Engine::Renderer* CacheRenderer();

 private:
  Engine::Ref<Engine::Renderer> cacheRenderer_;
  bool looked_ = false;
};

}  // namespace Varkendel::UtilsComponents
