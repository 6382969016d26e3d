#pragma once

namespace Engine {
class Transform;
}

namespace Varkendel {

class GameEffect;

// An effect template and the place it plays at.
struct GameEffectPoolContainer {
  Engine::Transform* container = nullptr;
  GameEffect* prefab = nullptr;

  template <class V>
  void Fields(V& v) {
    v("container", container);
    v("prefab", prefab);
  }

  // An instance of the template from its pool at the container's position and rotation,
  // following the container; null without a template or a container.
  GameEffect* GetInstance() const;
};

}  // namespace Varkendel
