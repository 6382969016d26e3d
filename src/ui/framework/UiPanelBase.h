#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace GameAssets::Scripts::Interface {

// Base of the lightweight panels: shown and hidden by activating its root (its own object unless
// another is set). Panels are never tracked as open screens.
class UiPanelBase : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> root;
  Engine::Event<> OnOpenCallback;
  Engine::Event<> OnCloseCallback;

  template <class V>
  void Fields(V& v) {
    v("root", root);
  }

  // The root; set to this object on first use when unset.
  Engine::GameObject& CacheRoot();
  // Raises the open callback, then activates the root; nothing when it is already active.
  virtual void Show();
  // Raises the close callback, then deactivates the root; nothing when it is already inactive.
  virtual void Hide();
  void Toggle();
  bool IsVisible() { return CacheRoot().ActiveInHierarchy(); }
};

}  // namespace GameAssets::Scripts::Interface
