#pragma once

#include "engine/core/GameObject.h"
#include "ui/kit/UiPanelBase.h"

namespace Varkendel {

// Hides a view its owner lays out (a table, a card, a row), also while the owner's window is
// still inactive, where the panel's own Hide does nothing and the view would show on opening.
inline void HideSubView(UiPanelBase* view) {
  if (!view) return;
  view->Hide();
  view->CacheRoot().SetActive(false);
}

}  // namespace Varkendel
