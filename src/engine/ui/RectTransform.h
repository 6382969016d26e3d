#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"

namespace Engine {

class GameObject;

// The rectangle of a UI element, kept next to the object's Transform. Anchors are fractions of
// the parent's rectangle; the pivot is a fraction of this one; anchoredPosition places the
// pivot relative to the anchors; sizeDelta is the size beyond the anchors' span. Screen space
// is in pixels from the bottom left: a root canvas covers the screen, so an element's world
// position is the screen point of its pivot. The Transform stays the one source of position:
// moving it (a drag) moves the rectangle, and a parent's resize moves anchored children.
class RectTransform : public Component {
 public:
  // The object's RectTransform, added when it has none.
  static RectTransform& Ensure(GameObject& go);

  template <class V>
  void Fields(V& v) {
    v("anchorMin", anchorMin_);
    v("anchorMax", anchorMax_);
    v("pivot", pivot_);
    v("anchoredPosition", anchoredPosition_);
    v("sizeDelta", sizeDelta_);
  }

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  Vector2 AnchoredPosition();
  void SetAnchorMin(const Vector2& v);
  void SetAnchorMax(const Vector2& v);
  void SetAnchors(const Vector2& min, const Vector2& max);
  void SetPivot(const Vector2& v);
  void SetSizeDelta(const Vector2& v) { sizeDelta_ = v; }
  void SetAnchoredPosition(const Vector2& v);
  // Sets the size along x (axis 0) or y (axis 1) whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // Size in canvas units.
  Vector2 Size();
  // The rectangle in local space, relative to the pivot.
  Rect LocalRect();
  // The rectangle on the screen, in pixels.
  Rect ScreenRect();
  bool ContainsScreenPoint(const Vector2& screenPoint) { return ScreenRect().Contains(screenPoint); }

  // The parent element's RectTransform, or null at the top of a UI tree.
  RectTransform* ParentRect() const;
  // Sibling order (drawing order among siblings) is the Transform's.
  int32_t GetSiblingIndex() const;
  void SetSiblingIndex(int32_t index);
  void SetAsLastSibling();

  // Brings the Transform in line with the anchors (parents first). Reads do it themselves.
  void Sync();

 private:
  Vector2 AnchorReference(const Vector2& parentSize, const Vector2& parentPivot) const;
  bool IsRootCanvas() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Vector2 writtenLocal_;  // the local position last written, to notice outside moves
  Vector2 writtenReference_;
  bool written_ = false;
};

}  // namespace Engine
