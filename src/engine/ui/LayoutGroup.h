#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Text.h"

namespace Engine {

class RectTransform;

struct RectOffset {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
  int32_t Horizontal() const { return left + right; }
  int32_t Vertical() const { return top + bottom; }
};

// Places the active children of its object (in sibling order) as a list or a grid. Children
// are anchored to the top left of the group; the layout runs after each frame and when the
// canvases are updated by force.
class LayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Positions (and for groups that control them, sizes) the children now.
  virtual void SetLayout() = 0;
  // The size the group needs for its children.
  virtual Vector2 PreferredSize() = 0;

  // The children that take part: active, with no LayoutElement that ignores layout.
  std::vector<RectTransform*> LayoutChildren() const;
  // A child's size as a layout sees it (its LayoutElement's preferred size, a nested group's
  // preferred size, else its current size).
  static Vector2 ChildSize(RectTransform& child);

 protected:
  void OnEnable() override;
  // Puts a child's top-left corner at `topLeft` (x right, y down from the group's top left).
  void Place(RectTransform& child, const Vector2& topLeft, const Vector2& size);
  // 0, 0.5 or 1 for the alignment's column and row.
  float AlignX() const;
  float AlignY() const;
};

}  // namespace Engine
