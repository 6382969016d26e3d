/*
 * Puts a localised term into a window and hides that window again from a coroutine. The visibility
 * flag, not the window's own active state, decides whether a message is accepted.
 */
#include "ui/framework/FullScreenNotificationBase.h"

#include "engine/ui/LocalizedText.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Interface {

void FullScreenNotificationBase::Awake() {
  ChildBinding::Bind(screenObject, GetGameObject(), "Window");
  ChildBinding::Bind(messageText, GetGameObject(), "Window/Message");
}

void FullScreenNotificationBase::Show(const std::string& message) {
  // A second message is dropped, not queued.
  if (isVisible_) return;
  isVisible_ = true;
  if (Engine::LocalizedText* text = messageText.Get()) text->SetTerm(message);
  StartCoroutine(HideAfter(hideAfterSeconds));
  if (Engine::GameObject* window = screenObject.Get()) window->SetActive(true);
}

void FullScreenNotificationBase::Close() {
  isVisible_ = false;
  if (Engine::GameObject* window = screenObject.Get()) window->SetActive(false);
}

Engine::Routine FullScreenNotificationBase::HideAfter(float seconds) {
  // Real time runs on while game time is paused, so the message still closes.
  co_await Engine::WaitForSecondsRealtime(seconds);
  Close();
}

}  // namespace GameAssets::Scripts::Interface
