#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Varkendel {

// An element shown and hidden by activating its root (its own object unless another is set). It
// raises `onShow` and `onHide` and runs the extension hooks "Show" and "Hide" every time, also
// when it already was in that state.
class InterfaceItem : public Engine::Behaviour {
 public:
  bool hideOnAwake = false;
  bool moveToLastSiblingOnShow = false;  // drawn above its siblings once shown
  Engine::Ref<Engine::GameObject> root;
  Engine::Event<> onShow;
  Engine::Event<> onHide;
  bool isAwaken = false;

  template <class V>
  void Fields(V& v) {
    v("hideOnAwake", hideOnAwake);
    v("moveToLastSiblingOnShow", moveToLastSiblingOnShow);
    v("root", root);
  }

  bool AlreadyCachedComponents() const { return alreadyCachedComponents_; }
  virtual void CacheComponents();
  // Whether the root's own flag is on (its parents not counted).
  virtual bool IsVisible();
  virtual void Show();
  virtual void Hide();
  void Toggle();

 protected:
  void Awake() override;

 private:
  bool alreadyCachedComponents_ = false;
};

}  // namespace Varkendel
