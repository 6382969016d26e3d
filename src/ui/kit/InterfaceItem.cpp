/*
 * Switches a root object on and off and tells listeners and extension hooks about it. Show and
 * Hide fill in the root on first use, so they work before Awake.
 */
#include "ui/kit/InterfaceItem.h"

#include "base/utils/DevExtUtils.h"
#include "engine/core/Transform.h"

namespace Varkendel {

void InterfaceItem::Awake() {
  if (isAwaken) return;
  isAwaken = true;
  if (hideOnAwake) Hide();
  else Show();
}

void InterfaceItem::CacheComponents() {
  if (alreadyCachedComponents_) return;
  alreadyCachedComponents_ = true;
  if (!root) root = &GetGameObject();
}

bool InterfaceItem::IsVisible() {
  CacheComponents();
  Engine::GameObject* r = root.Get();
  return r && r->ActiveSelf();
}

void InterfaceItem::Show() {
  // Marked before anything else, so an Awake that comes after an explicit Show or Hide does not
  // apply hideOnAwake over it.
  isAwaken = true;
  CacheComponents();
  Engine::GameObject* r = root.Get();
  if (r && !r->ActiveSelf()) r->SetActive(true);
  onShow.Invoke();
  if (r && moveToLastSiblingOnShow) r->GetTransform().SetAsLastSibling();
  DevExtUtils::InvokeInstanceDevExtMethods(this, "Show");
}

void InterfaceItem::Hide() {
  isAwaken = true;
  CacheComponents();
  if (Engine::GameObject* r = root.Get()) r->SetActive(false);
  onHide.Invoke();
  DevExtUtils::InvokeInstanceDevExtMethods(this, "Hide");
}

void InterfaceItem::Toggle() {
  if (IsVisible()) Hide();
  else Show();
}

}  // namespace Varkendel
