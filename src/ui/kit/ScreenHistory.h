#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/ScreenBase.h"

namespace Varkendel {

// Shows one screen of a stack at a time over a first screen: `Next` hides the top (or the first
// screen) and opens another, `Back` closes the top and shows the one below (or the first screen).
class ScreenHistory : public Engine::Behaviour {
 public:
  using Screen = GameAssets::Scripts::Interface::ScreenBase;

  Engine::Ref<Screen> firstUI;  // shown while the stack is empty; optional

  template <class V>
  void Fields(V& v) {
    v("firstUI", firstUI);
  }

  // A screen already on the stack is pushed again; none is ignored.
  void Next(Screen* ui);
  void Back();
  // Hides every stacked screen and shows the first one.
  void ClearHistory();
  const std::vector<Engine::Ref<Screen>>& Stack() const { return uiStack_; }

 protected:
  // On the first frame, once every screen has set itself up closed.
  void Start() override { ShowFirst(); }

 private:
  void ShowFirst();
  std::vector<Engine::Ref<Screen>> uiStack_;
};

}  // namespace Varkendel
