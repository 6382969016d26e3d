/*
 * Opens and closes a panel by its root's active state in the hierarchy, with no flag of its own.
 * Callbacks run before the state changes, so a listener still sees the old one.
 */
#include "rpg_ui/character/UiPanelBase.h"

#include "engine/core/GameObject.h"

namespace Varkendel {

Engine::GameObject& UiPanelBase::CacheRoot() {
  // Kept after the first call, so setting `root` later has no effect while the cached object is
  // there.
  if (!cacheRoot_) cacheRoot_ = root ? root.Get() : &GetGameObject();
  return *cacheRoot_.Get();
}

void UiPanelBase::Show() {
  if (CacheRoot().ActiveInHierarchy()) return;
  OnOpenCallback.Invoke();
  CacheRoot().SetActive(true);
}

void UiPanelBase::Hide() {
  if (!CacheRoot().ActiveInHierarchy()) return;
  OnCloseCallback.Invoke();
  CacheRoot().SetActive(false);
}

bool UiPanelBase::IsVisible() { return CacheRoot().ActiveInHierarchy(); }

void UiPanelBase::Toggle() {
  if (IsVisible()) {
    Hide();
  } else {
    Show();
  }
}

}  // namespace Varkendel
