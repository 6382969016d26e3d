/*
 * Lays children out in one line, with the same code serving rows and columns. The vertical_ flag
 * maps width and height onto "along" (the direction of the line) and "across". PreferredSize sums
 * the children along the line and takes the largest across it, while SetLayout measures,
 * distributes spare length and then places each child at a moving cursor.
 */
#include "engine/ui/ListLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
  const std::vector<RectTransform*> children = LayoutChildren();
  float along = 0, across = 0;
  for (RectTransform* c : children) {
    const Vector2 s = ChildSize(*c);
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  // Gaps lie only between children: three of length 50 with spacing 10 need 150 + 20 = 170.
  if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
  const float padAlong = static_cast<float>(vertical_ ? padding.Vertical() : padding.Horizontal());
  const float padAcross = static_cast<float>(vertical_ ? padding.Horizontal() : padding.Vertical());
  return vertical_ ? Vector2{across + padAcross, along + padAlong} : Vector2{along + padAlong, across + padAcross};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  std::vector<RectTransform*> children = LayoutChildren();
  // Reverses only this local list; the sibling order of the objects is unchanged.
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  RectTransform& self = RectTransform::Ensure(GetGameObject());
  const Vector2 size = self.Size();
  const Vector2 inner{size.x - static_cast<float>(padding.Horizontal()),
                      size.y - static_cast<float>(padding.Vertical())};
  const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
  const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
  const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  const bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
  const float innerAlong = vertical_ ? inner.y : inner.x;
  const float innerAcross = vertical_ ? inner.x : inner.y;

  std::vector<Vector2> sizes;
  float total = 0;
  for (RectTransform* c : children) {
    // With neither axis controlled, children keep their current size, and Place writes that same
    // size back.
    Vector2 s = controlAlong || controlAcross ? ChildSize(*c) : c->Size();
    sizes.push_back(s);
    total += vertical_ ? s.y : s.x;
  }
  const float gaps = children.size() > 1 ? spacing * static_cast<float>(children.size() - 1) : 0.0f;
  // Controlled and expanded lengths share what is left over.
  if (controlAlong && expandAlong && !children.empty()) {
    // An inner length of 300 with three children totalling 150 and gaps of 20 leaves 130, so each
    // child gains about 43.3. Children that already overflow gain nothing and are not shrunk.
    const float extra = std::max(0.0f, innerAlong - total - gaps) / static_cast<float>(children.size());
    for (Vector2& s : sizes) (vertical_ ? s.y : s.x) += extra;
    // Counts the distributed space as used, so the cursor below starts at 0 and alignment no
    // longer shifts the children.
    total = std::max(total, innerAlong - gaps);
  }
  // Without expansion the leftover goes to alignment: (300 - 150 - 20) * 0.5 = 65 when centred.
  // Overflowing content starts at the padding edge instead.
  float cursor = (innerAlong - total - gaps) * (vertical_ ? AlignY() : AlignX());
  if (cursor < 0) cursor = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    Vector2& s = sizes[i];
    // A reference into sizes, so stretching it here also changes the size handed to Place.
    float& acrossSize = vertical_ ? s.x : s.y;
    if (controlAcross && expandAcross) acrossSize = innerAcross;
    const float acrossPos = (innerAcross - acrossSize) * (vertical_ ? AlignX() : AlignY());
    const Vector2 topLeft = vertical_ ? Vector2{padding.left + acrossPos, padding.top + cursor}
                                      : Vector2{padding.left + cursor, padding.top + acrossPos};
    Place(*children[i], topLeft, s);
    cursor += (vertical_ ? s.y : s.x) + spacing;
  }
}

}  // namespace Engine
