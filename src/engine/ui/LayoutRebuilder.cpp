/*
 * Collects the active objects that have a layout group or size fitter, lays them out in two passes
 * over that one list, and refreshes scrollbars last.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

void LayoutRebuilder::RebuildAll() {
  std::vector<GameObject*> order;  // depth-first: parents before children
  world_.ForEachObject([&](GameObject& go) {
    if (go.ActiveInHierarchy() && (go.GetComponent<LayoutGroup>() || go.GetComponent<ContentSizeFitter>()))
      order.push_back(&go);
  });
  auto layout = [](GameObject& go) {
    if (auto* g = go.GetComponent<LayoutGroup>(); g && g->Enabled()) g->SetLayout();
  };
  // Walking the parents-first list backwards reaches children before their parents, so a parent
  // measures sizes that are already up to date.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    // Fitting comes before the object's own layout, because that layout reads the size of its
    // object.
    if (auto* f = (*it)->GetComponent<ContentSizeFitter>(); f && f->Enabled()) f->Fit();
    layout(**it);
  }
  for (GameObject* go : order) layout(*go);
  for (ScrollRect* s : world_.FindObjectsOfType<ScrollRect>())
    if (s->Enabled()) s->UpdateScrollbars();
}

}  // namespace Engine
