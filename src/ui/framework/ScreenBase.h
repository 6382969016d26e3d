#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

// Base of every full screen of the game and of the RPG windows. `IsVisible` is the one truth of
// whether a screen is open. A screen with a main window (`screenObject`) is registered with the
// interface manager while open, which stacks it, gives it input and may pause time; a bare screen
// (no main window) only turns visible. Virtual slots: the creation hook (Awake), Show, Hide, the
// destruction hook (OnDestroy, which hides an open screen).
class ScreenBase : public Engine::Behaviour {
 public:
  bool showPlayerInfo = false;
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::GameObject> screenObject;
  Engine::Ref<Engine::GameObject> firstButtonSelection;
  bool stopTime = false;
  Engine::Ref<Engine::CanvasGroup> canvasGroupExtra;
  Engine::Ref<Engine::GameObject> screenObjectExtra;

  Engine::Event<> OnOpenCallback;
  Engine::Event<> OnCloseCallback;
  Engine::Event<> OnSetFirstSelectionCallback;

  template <class V>
  void Fields(V& v) {
    v("showPlayerInfo", showPlayerInfo);
    v("canvas", canvas);
    v("canvasGroup", canvasGroup);
    v("screenObject", screenObject);
    v("firstButtonSelection", firstButtonSelection);
    v("stopTime", stopTime);
    v("canvasGroupExtra", canvasGroupExtra);
    v("screenObjectExtra", screenObjectExtra);
  }

  virtual void Show();
  virtual void Hide();
  void Toggle();
  bool IsVisible() const { return isVisible_; }

  // The closed state at creation: with a main window, not visible, main input blocked, window
  // inactive, canvas off. A bare screen is left as it is.
  void InitializeWindow();
  void OpenExtraWindow();
  void CloseExtraWindow();
  void BlockMainWindowInput(bool block);
  void BlockExtraWindowInput(bool block);
  void SetFirstSelection();
  void RefreshPlayerInfoScreen();
  // Blocks this screen's and the stats bar's input for `timer` seconds of real time, then
  // unblocks both (whatever they were before). Run it on the screen: StartCoroutine(...).
  Engine::Routine DisableScreenForSeconds(float timer);

 protected:
  // Unset references are taken from the template: the canvas on this object, the main window
  // "Window" with its canvas group, the extra window "ExtraWindow" with its canvas group.
  void Awake() override;
  void OnDestroy() override;

 private:
  bool isVisible_ = false;
};

}  // namespace GameAssets::Scripts::Interface
