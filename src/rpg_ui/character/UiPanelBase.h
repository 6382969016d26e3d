#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

// A lightweight panel of the RPG windows (list rows and detail views too): shown and hidden by
// activating its root, which is its own object unless another one is set.
class UiPanelBase : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> root;

  Engine::Event<> OnOpenCallback;
  Engine::Event<> OnCloseCallback;

  Engine::GameObject& CacheRoot();
  // Raises the open callback, then activates the root; nothing when the root is already active.
  virtual void Show();
  // Raises the close callback, then deactivates the root; nothing when it is already inactive.
  virtual void Hide();
  bool IsVisible();
  void Toggle();

  template <class V>
  void Fields(V& v) {
    v("root", root);
  }

 private:
  Engine::Ref<Engine::GameObject> cacheRoot_;
};

}  // namespace Varkendel
