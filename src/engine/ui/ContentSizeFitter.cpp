/*
 * Resizes an object to the preferred size of its enabled layout group, on just the axes set to
 * PreferredSize.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Of(GetWorld()); }

void ContentSizeFitter::Fit() {
  auto* group = GetComponent<LayoutGroup>();
  if (!group || !group->Enabled()) return;
  RectTransform& rect = RectTransform::Ensure(GetGameObject());
  // Read once before either axis changes, so the width and the height come from the same
  // measurement.
  const Vector2 preferred = group->PreferredSize();
  if (horizontalFit == FitMode::PreferredSize) rect.SetSizeWithCurrentAnchors(0, preferred.x);
  if (verticalFit == FitMode::PreferredSize) rect.SetSizeWithCurrentAnchors(1, preferred.y);
}

}  // namespace Engine
