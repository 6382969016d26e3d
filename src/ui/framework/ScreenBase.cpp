/*
 * Moves a screen between closed and open, keeping the visible flag, canvas, window object and
 * input blocking in step. Awake fills unset references and puts the screen in its closed state.
 * Show and Hide then do their work only on a real change of the flag, raise the matching callback,
 * and tell the interface manager when a main window exists. The extra window swaps places with the
 * main one without touching the flag, so the screen still counts as open.
 */
#include "ui/framework/ScreenBase.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/audio/IAudioManager.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/UserInfoPanel.h"
#include "ui/input/IPlayerInputManager.h"

namespace GameAssets::Scripts::Interface {

// Binding comes first because InitializeWindow reads the window, its canvas group and the canvas.
void ScreenBase::Awake() {
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(canvas, self, "");
  ChildBinding::Bind(screenObject, self, "Window");
  ChildBinding::Bind(canvasGroup, self, "Window");
  ChildBinding::Bind(screenObjectExtra, self, "ExtraWindow");
  ChildBinding::Bind(canvasGroupExtra, self, "ExtraWindow");
  InitializeWindow();
}

// Hide returns early on a closed screen, so only an open one raises its close callback and leaves
// the manager here.
void ScreenBase::OnDestroy() { Hide(); }

void ScreenBase::InitializeWindow() {
  Engine::GameObject* window = screenObject.Get();
  if (!window) return;
  // The flag is written directly, without Hide, so creation raises no close callback and sends
  // nothing to the manager.
  isVisible_ = false;
  BlockMainWindowInput(true);
  window->SetActive(false);
  if (Engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
}

void ScreenBase::Show() {
  if (isVisible_) return;
  if (Engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
  // Set before the callback runs, so a listener that calls Show again returns at once instead of
  // recursing.
  isVisible_ = true;
  OnOpenCallback.Invoke();
  Engine::GameObject* window = screenObject.Get();
  if (!window) return;
  window->SetActive(true);
  BlockMainWindowInput(false);
  BlockExtraWindowInput(true);
  SetFirstSelection();
  RefreshPlayerInfoScreen();
  if (InterfaceManager* manager = InterfaceManager::Instance()) manager->OpenScreen(this);
  if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayOpenWindowSound();
}

void ScreenBase::Hide() {
  if (!isVisible_) return;
  isVisible_ = false;
  OnCloseCallback.Invoke();
  Engine::GameObject* window = screenObject.Get();
  if (!window) return;
  window->SetActive(false);
  if (InterfaceManager* manager = InterfaceManager::Instance()) manager->CloseScreen(this);
  if (Engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
}

void ScreenBase::Toggle() {
  if (isVisible_) Hide();
  else Show();
}

void ScreenBase::OpenExtraWindow() {
  Engine::GameObject* extra = screenObjectExtra.Get();
  if (!extra) return;
  BlockMainWindowInput(true);
  if (Engine::GameObject* window = screenObject.Get()) window->SetActive(false);
  BlockExtraWindowInput(false);
  extra->SetActive(true);
  // Show selects unconditionally; here the guard also keeps OnSetFirstSelectionCallback from being
  // raised when no first button is set.
  if (firstButtonSelection) SetFirstSelection();
}

void ScreenBase::CloseExtraWindow() {
  Engine::GameObject* extra = screenObjectExtra.Get();
  if (!extra) return;
  BlockMainWindowInput(false);
  if (Engine::GameObject* window = screenObject.Get()) window->SetActive(true);
  BlockExtraWindowInput(true);
  extra->SetActive(false);
  if (firstButtonSelection) SetFirstSelection();
}

void ScreenBase::BlockMainWindowInput(bool block) {
  if (Engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = !block;
}

void ScreenBase::BlockExtraWindowInput(bool block) {
  if (Engine::CanvasGroup* group = canvasGroupExtra.Get()) group->interactable = !block;
}

void ScreenBase::SetFirstSelection() {
  if (Engine::GameObject* first = firstButtonSelection.Get())
    if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance()) input->SetNewSelection(first);
  // Raised even when there is no first button, so listeners can choose a selection themselves.
  if (!OnSetFirstSelectionCallback.Empty()) OnSetFirstSelectionCallback.Invoke();
}

void ScreenBase::RefreshPlayerInfoScreen() {
  UserInfoPanel* panel = UserInfoPanel::Instance();
  if (!panel) return;
  if (showPlayerInfo) panel->Show();
  else panel->Hide();
}

Engine::Routine ScreenBase::DisableScreenForSeconds(float timer) {
  BlockMainWindowInput(true);
  if (UserInfoPanel* panel = UserInfoPanel::Instance()) panel->BlockInput(true);
  // Real time keeps this wait running while game time is stopped.
  co_await Engine::WaitForSecondsRealtime(timer);
  BlockMainWindowInput(false);
  // The panel is looked up again because it may have gone, or been replaced, during the wait.
  if (UserInfoPanel* panel = UserInfoPanel::Instance()) panel->BlockInput(false);
}

}  // namespace GameAssets::Scripts::Interface
