/*
 * Answers questions about nested canvases by walking up the parents on each call, with nothing
 * cached, so a reparented canvas needs no update.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
Canvas* ParentCanvas(const Canvas& c) {
  // Starts at the parent, otherwise the search could find `c` itself and the loops below would not
  // end.
  const Transform* p = c.GetTransform().Parent();
  return p ? p->GetGameObject().GetComponentInParent<Canvas>(true) : nullptr;
}
}  // namespace

void Canvas::Awake() { RectTransform::Ensure(GetGameObject()); }

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::RootCanvas() {
  Canvas* c = this;
  while (Canvas* p = ParentCanvas(*c)) c = p;
  return c;
}

// The nearest canvas with overrideSorting decides, or else the root: a plain canvas under an
// overriding one with order 5 gets 5.
int32_t Canvas::EffectiveSortingOrder() {
  Canvas* c = this;
  while (!c->overrideSorting) {
    Canvas* p = ParentCanvas(*c);
    if (!p) break;
    c = p;
  }
  return c->sortingOrder;
}

bool Canvas::IsDrawn() {
  for (Canvas* c = this; c; c = ParentCanvas(*c))
    if (!c->IsActiveAndEnabled()) return false;
  return true;
}

Canvas* Canvas::Of(GameObject& go) { return go.GetComponentInParent<Canvas>(true); }

void Canvas::ForceUpdateCanvases(World& world) { LayoutRebuilder::Of(world).RebuildAll(); }

}  // namespace Engine
