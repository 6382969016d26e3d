#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/kit/UiPanelBase.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Varkendel {

class IGameplayHudController;
class TextWrapper;

// The build-mode panel, shown while the controller places a building: its title, the rotate and
// remove buttons and the confirm button. Hiding it always ends the placement. Unset views come
// from the children "Title", "Rotate" and "Remove".
class UIConstructBuilding : public UiPanelBase {
 public:
  Engine::Ref<Engine::GameObject> btnRotateBuilding;
  Engine::Ref<Engine::GameObject> btnDestroyBuilding;
  Engine::Ref<TextWrapper> textTitle;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
  }

  // Nothing without a building under construction; else the owner enters build movement.
  void Show() override;
  // Cancels the placement and leaves build movement, even on a hidden panel.
  void Hide() override;
  void OnClickConfirmBuild();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Bind();
  bool bound_ = false;
};

// The panel of the selected placed building: title, lock state, and buttons that each call one
// controller operation and then close the panel. Unset views come from the children "Title",
// "Lockable", "Locked", "Unlocked" (their children are the objects), "Destroy", "SetPassword",
// "Lock", "Unlock", "Activate".
class UICurrentBuilding : public UiPanelBase {
 public:
  Engine::Ref<TextWrapper> textTitle;
  std::vector<Engine::Ref<Engine::GameObject>> lockableObjects;
  std::vector<Engine::Ref<Engine::GameObject>> lockedObjects;
  std::vector<Engine::Ref<Engine::GameObject>> unlockedObjects;
  Engine::Ref<Engine::Button> buttonDestroy;
  Engine::Ref<Engine::Button> buttonSetPassword;
  Engine::Ref<Engine::Button> buttonLock;
  Engine::Ref<Engine::Button> buttonUnlock;
  Engine::Ref<Engine::Button> buttonActivate;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
  }

  // Shows only while the controller has a target building.
  void Show() override;
  // Reads the target building into the panel.
  void Refresh();

  void OnClickDeselect();
  void OnClickDestroy();
  void OnClickSetPassword();
  void OnClickLock();
  void OnClickUnlock();
  void OnClickActivate();

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }

 private:
  void RunAndClose(void (IGameplayHudController::*operation)());
};

}  // namespace Varkendel
