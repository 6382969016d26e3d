/*
 * Provides what the concrete groups share: choosing the children that take part, measuring them,
 * and turning top-left coordinates into anchored positions. Enabling a group requests the world's
 * LayoutRebuilder, which later calls SetLayout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::OnEnable() { LayoutRebuilder::Of(GetWorld()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* t : GetTransform().Children()) {
    GameObject& go = t->GetGameObject();
    if (!go.ActiveInHierarchy()) continue;
    // A disabled LayoutElement has no say, so its child stays in the layout.
    if (auto* e = go.GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
    out.push_back(&RectTransform::Ensure(go));
  }
  return out;
}

Vector2 LayoutGroup::ChildSize(RectTransform& child) {
  Vector2 size = child.Size();
  GameObject& go = child.GetGameObject();
  // Later sources win: a nested group's preferred size replaces the current size, then a
  // LayoutElement overrides each axis separately. Zero counts as a set value.
  if (auto* g = go.GetComponent<LayoutGroup>(); g && g->Enabled()) size = g->PreferredSize();
  if (auto* e = go.GetComponent<LayoutElement>(); e && e->Enabled()) {
    if (e->preferredWidth >= 0) size.x = e->preferredWidth;
    if (e->preferredHeight >= 0) size.y = e->preferredHeight;
  }
  return size;
}

void LayoutGroup::Place(RectTransform& child, const Vector2& topLeft, const Vector2& size) {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  const Vector2 pivot = child.Pivot();
  // The anchored position locates the pivot with y pointing up, hence the negation. Top left (10,
  // 20), size (100, 50) and a centred pivot give (60, -45).
  child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

// Relies on TextAnchor numbering three columns per row: value 5 gives column 2 and row 1, so
// AlignX is 1 and AlignY is 0.5.
float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

}  // namespace Engine
