/*
 * Shows and hides a panel by switching its root object, using the root's active state in the
 * hierarchy, rather than a stored flag, to decide whether a call has work to do.
 */
#include "ui/framework/UiPanelBase.h"

namespace GameAssets::Scripts::Interface {

Engine::GameObject& UiPanelBase::CacheRoot() {
  if (!root) root = &GetGameObject();
  return *root;
}

void UiPanelBase::Show() {
  Engine::GameObject& r = CacheRoot();
  if (r.ActiveInHierarchy()) return;
  OnOpenCallback.Invoke();
  r.SetActive(true);
}

void UiPanelBase::Hide() {
  Engine::GameObject& r = CacheRoot();
  if (!r.ActiveInHierarchy()) return;
  OnCloseCallback.Invoke();
  r.SetActive(false);
}

void UiPanelBase::Toggle() {
  if (CacheRoot().ActiveInHierarchy()) Hide();
  else Show();
}

}  // namespace GameAssets::Scripts::Interface
