/*
 * Scrolls a content rectangle inside a view by drag, wheel, scrollbar or code. Positions are
 * compared as screen rectangles, and MoveContent turns the resulting pixel offsets into anchored
 * positions. Drag and wheel share OnDrag, which moves first and then corrects to the bounds; bars
 * and setters go through SetNormalized. Both paths update the bars before raising onValueChanged,
 * and raise it only if the normalized position changed.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {
namespace {
float Min(const Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Max(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float Extent(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

// Without a viewport this falls back to the object's own rectangle, which Ensure adds if it is
// absent.
RectTransform* ScrollRect::View() {
  if (RectTransform* v = viewport.Get()) return v;
  return &RectTransform::Ensure(GetGameObject());
}

// The share of the hidden length that lies before the view's low edge. A content 300 long starting
// at -50 under a view 100 long starting at 0 hides 200, so the result is 50 / 200 = 0.25.
float ScrollRect::Normalized(int axis) {
  RectTransform* c = content.Get();
  if (!c) return 0;
  const Rect view = View()->ScreenRect();
  const Rect box = c->ScreenRect();
  const float hidden = Extent(box, axis) - Extent(view, axis);
  // A content that fits has no range to divide by, so the result is just one end or the other.
  if (hidden <= 0) return Min(view, axis) > Min(box, axis) ? 1.0f : 0.0f;
  return (Min(view, axis) - Min(box, axis)) / hidden;
}

void ScrollRect::MoveContent(const Vector2& screenDelta) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector3 scale = c->GetTransform().LossyScale();
  // Pixels become local units: 10 pixels at scale 2 move the content by 5. An axis scaled to zero
  // does not move, which avoids a division by zero.
  const Vector2 local{scale.x != 0 ? screenDelta.x / scale.x : 0, scale.y != 0 ? screenDelta.y / scale.y : 0};
  c->SetAnchoredPosition(c->AnchoredPosition() + local);
}

// The horizontal and vertical flags are not asked here: they limit drag and wheel, while bars and
// code can move either axis.
void ScrollRect::SetNormalized(int axis, float v) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 before = NormalizedPosition();
  const Rect view = View()->ScreenRect();
  const Rect box = c->ScreenRect();
  const float hidden = Extent(box, axis) - Extent(view, axis);
  if (hidden > 0) {
    // The inverse of Normalized: with 200 hidden and the view at 0, a value of 0.25 puts the
    // content's low edge at -50.
    const float wantMin = Min(view, axis) - Mathf::Clamp01(v) * hidden;
    const float d = wantMin - Min(box, axis);
    MoveContent(axis == 0 ? Vector2{d, 0} : Vector2{0, d});
  }
  UpdateScrollbars();
  const Vector2 after = NormalizedPosition();
  if (!(after == before)) onValueChanged.Invoke(after);
}

float ScrollRect::VerticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
float ScrollRect::HorizontalNormalizedPosition() { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }

void ScrollRect::UpdateScrollbars() {
  RectTransform* c = content.Get();
  if (!c || updating_) return;
  // While this is set, the handlers added in Bind do nothing and a nested call returns at once, so
  // placing a bar cannot scroll the content back.
  updating_ = true;
  const Rect view = View()->ScreenRect();
  const Rect box = c->ScreenRect();
  if (Scrollbar* bar = verticalBar_.Get()) {
    bar->SetSize(box.height > 0 ? Mathf::Clamp01(view.height / box.height) : 1.0f);
    bar->SetValueWithoutNotify(Normalized(1));
  }
  if (Scrollbar* bar = horizontalBar_.Get()) {
    bar->SetSize(box.width > 0 ? Mathf::Clamp01(view.width / box.width) : 1.0f);
    bar->SetValueWithoutNotify(Normalized(0));
  }
  updating_ = false;
}

void ScrollRect::Bind(Ref<Scrollbar>& slot, uint64_t& handle, Scrollbar* bar, int axis) {
  // The handle belongs to the old bar, so it must be removed before the slot changes. Passing null
  // only unbinds.
  if (Scrollbar* old = slot.Get()) old->onValueChanged.Remove(handle);
  slot = bar;
  handle = 0;
  if (!bar) return;
  handle = bar->onValueChanged.Add([this, axis](float v) {
    if (!updating_) SetNormalized(axis, v);
  });
  UpdateScrollbars();
}

Scrollbar* ScrollRect::VerticalScrollbar() const { return verticalBar_.Get(); }
Scrollbar* ScrollRect::HorizontalScrollbar() const { return horizontalBar_.Get(); }

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) { Bind(verticalBar_, verticalHandle_, bar, 1); }
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) { Bind(horizontalBar_, horizontalHandle_, bar, 0); }

// The bars' handlers capture this object, so they must not outlive it.
void ScrollRect::OnDestroy() {
  if (Scrollbar* b = verticalBar_.Get()) b->onValueChanged.Remove(verticalHandle_);
  if (Scrollbar* b = horizontalBar_.Get()) b->onValueChanged.Remove(horizontalHandle_);
}

// A drag needs no start or end state, since OnDrag works from each event's own delta.
void ScrollRect::OnBeginDrag(PointerEventData&) {}
void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!c || e.button != PointerButton::Left) return;
  const Vector2 before = NormalizedPosition();
  MoveContent({horizontal ? e.delta.x : 0.0f, vertical ? e.delta.y : 0.0f});
  // Kept within bounds: a larger content covers the view, a smaller one stays inside it.
  const Rect view = View()->ScreenRect();
  const Rect box = c->ScreenRect();
  Vector2 fix;
  for (int axis = 0; axis < 2; ++axis) {
    float d = 0;
    const bool larger = Extent(box, axis) >= Extent(view, axis);
    // At most one side can be out, so one correction per axis is enough. A content 300 long
    // dragged until its low edge is at 20 in a view from 0 to 100 gets -20, which closes the gap.
    if (larger ? Min(box, axis) > Min(view, axis) : Min(box, axis) < Min(view, axis))
      d = Min(view, axis) - Min(box, axis);
    else if (larger ? Max(box, axis) < Max(view, axis) : Max(box, axis) > Max(view, axis))
      d = Max(view, axis) - Max(box, axis);
    (axis == 0 ? fix.x : fix.y) = d;
  }
  MoveContent(fix);
  UpdateScrollbars();
  const Vector2 after = NormalizedPosition();
  if (!(after == before)) onValueChanged.Invoke(after);
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content.Get()) return;
  // Wheel up shows what is above: the content moves down.
  PointerEventData step = e;
  step.delta = {horizontal ? -e.scrollDelta.x * scrollSensitivity : 0.0f,
                vertical ? -e.scrollDelta.y * scrollSensitivity : 0.0f};
  // The copy poses as a left drag so that OnDrag accepts it and applies the same bounds, while the
  // caller's event stays unchanged. A wheel step of 1 at sensitivity 10 moves the content down 10
  // pixels.
  step.button = PointerButton::Left;
  OnDrag(step);
}

}  // namespace Engine
