#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Varkendel {

// A HUD panel with an optional second panel (the child "ExtraPanel" when unset), which is hidden
// when the panel is made and when it goes; the open-window sound plays as it opens.
class UIPanel : public Engine::Behaviour {
 public:
  bool skipAnimation = false;
  Engine::Ref<Engine::GameObject> extraPanel_1;

  template <class V>
  void Fields(V& v) {
    v("skipAnimation", skipAnimation);
  }

  void OpenExtraPanel_1();
  void CloseExtraPanel_1();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { CloseExtraPanel_1(); }
};

// Opens and closes a panel: its animator's "isOpen", the panel's object, and the objects to hide
// meanwhile (all shown again on close, also one that was hidden before). Unset objects come from
// the child "Panel" and the children of "ObjectsToDisable".
class UIPanelController : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> panel;
  std::vector<Engine::Ref<Engine::GameObject>> objectsToDisable;
  bool disableOnStart = false;

  template <class V>
  void Fields(V& v) {
    v("disableOnStart", disableOnStart);
  }

  void OpenPanel();
  void ClosePanel();

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Varkendel
