/*
 * Turns pointer presses, drags and calls from code into a bar value between 0 and 1. They all end
 * in Set, which clamps, snaps to steps and raises the event if asked.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Scrollbar::Set(float v, bool notify) {
  float c = Mathf::Clamp01(v);
  // Five steps give multiples of 0.25: 0.6 * 4 = 2.4 rounds to 2, so 0.5. Below two steps the
  // value stays continuous, which also avoids dividing by zero.
  if (numberOfSteps_ > 1)
    c = std::round(c * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
  // Compared after snapping, so dragging within one step raises nothing.
  if (c == value_) return;
  value_ = c;
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }
void Scrollbar::SetSize(float s) { size_ = Mathf::Clamp01(s); }

void Scrollbar::SetFromPointer(const PointerEventData& e) {
  const Rect r = RectTransform::Ensure(GetGameObject()).ScreenRect();
  float t = 0;
  // A pointer beyond the bar's ends gives a value outside 0..1, which Set clamps.
  switch (direction) {
    case ScrollbarDirection::LeftToRight: t = r.width > 0 ? (e.position.x - r.x) / r.width : 0; break;
    case ScrollbarDirection::RightToLeft: t = r.width > 0 ? 1 - (e.position.x - r.x) / r.width : 0; break;
    case ScrollbarDirection::BottomToTop: t = r.height > 0 ? (e.position.y - r.y) / r.height : 0; break;
    case ScrollbarDirection::TopToBottom: t = r.height > 0 ? 1 - (e.position.y - r.y) / r.height : 0; break;
  }
  SetValue(t);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // A press moves the value straight to the pointer, without waiting for a drag.
  if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e);
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace Engine
