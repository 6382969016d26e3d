/*
 * Walks the world's objects once, taking at most one hit from each active object, then sorts the
 * hits so that the topmost comes first. The walk's running number becomes each hit's depth and
 * settles the order among hits with equal sorting orders.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

std::vector<RaycastResult> UiRaycaster::RaycastAll(World& world, const Vector2& screenPoint) {
  std::vector<RaycastResult> hits;
  int32_t order = 0;  // depth-first order is drawing order
  world.ForEachObject([&](GameObject& go) {
    // Counted before the active check, so inactive objects use up numbers too; only the relative
    // order matters.
    ++order;
    if (!go.ActiveInHierarchy()) return;
    for (Graphic* g : go.GetComponents<Graphic>()) {
      if (!g->raycastTarget || !g->IsDrawn()) continue;
      if (!g->GetRectTransform().ContainsScreenPoint(screenPoint)) continue;
      if (!CanvasGroup::AllowsRaycasts(go)) continue;
      RaycastResult r;
      r.gameObject = &go;
      r.graphic = g;
      r.sortingOrder = g->GetCanvas()->EffectiveSortingOrder();
      r.depth = order;
      r.screenPosition = screenPoint;
      hits.push_back(r);
      // The first graphic that passes stands for the whole object.
      break;
    }
  });
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  return hits;
}

}  // namespace Engine
