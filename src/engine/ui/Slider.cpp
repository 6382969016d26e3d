/*
 * Keeps a number within a range and shows it by moving the anchors of a fill rectangle. Value
 * changes made by code, by a pointer or by a new range meet in Set, which clamps, stores, redraws
 * and then notifies, in that order. Pointer input takes the path SetFromPointer,
 * SetNormalizedValue, SetValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::OnEnable() {
  Selectable::OnEnable();
  // A slider laid out with its bar as a child named "Fill" shows its value there unless told otherwise.
  if (!fillRect.Get()) {
    Transform& t = GetTransform();
    // The loop runs to the end, so among several children with this name the last one is taken.
    for (size_t i = 0; i < t.ChildCount(); ++i)
      if (GameObject& child = t.GetChild(i)->GetGameObject(); child.Name() == "Fill")
        fillRect = child.GetComponent<RectTransform>();
  }
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  float c = Mathf::Clamp(v, minValue_, maxValue_);
  // std::round takes halves away from zero, so 2.5 becomes 3.
  if (wholeNumbers_) c = std::round(c);
  return c;
}

void Slider::Set(float v, bool notify) {
  const float c = Clamp(v);
  // Compares after clamping: on a 0 to 1 slider resting at 1, setting 5 clamps to 1 and raises no
  // event.
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  // An empty range has no position inside it and counts as 0, which avoids dividing by zero.
  return maxValue_ == minValue_ ? 0.0f : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }

// The fill grows from the side where the direction starts. At 3 in a range of 0 to 10, t is 0.3:
// LeftToRight spans x from 0 to 0.3, RightToLeft from 0.7 to 1.
void Slider::UpdateVisuals() {
  RectTransform* fill = fillRect.Get();
  if (!fill) return;
  const float t = NormalizedValue();
  switch (direction) {
    case SliderDirection::LeftToRight: fill->SetAnchors({0, 0}, {t, 1}); break;
    case SliderDirection::RightToLeft: fill->SetAnchors({1 - t, 0}, {1, 1}); break;
    case SliderDirection::BottomToTop: fill->SetAnchors({0, 0}, {1, t}); break;
    case SliderDirection::TopToBottom: fill->SetAnchors({0, 1 - t}, {1, 1}); break;
  }
}

// Example: with the rectangle at x 100 and 200 wide, a pointer at 150 gives 0.25 for LeftToRight
// and 0.75 for RightToLeft. A rectangle without size gives 0, and a pointer dragged past an end
// holds that end's value.
void Slider::SetFromPointer(const PointerEventData& e) {
  const Rect r = RectTransform::Ensure(GetGameObject()).ScreenRect();
  float t = 0;
  switch (direction) {
    case SliderDirection::LeftToRight: t = r.width > 0 ? (e.position.x - r.x) / r.width : 0; break;
    case SliderDirection::RightToLeft: t = r.width > 0 ? 1 - (e.position.x - r.x) / r.width : 0; break;
    case SliderDirection::BottomToTop: t = r.height > 0 ? (e.position.y - r.y) / r.height : 0; break;
    case SliderDirection::TopToBottom: t = r.height > 0 ? 1 - (e.position.y - r.y) / r.height : 0; break;
  }
  SetNormalizedValue(Mathf::Clamp01(t));
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left && IsInteractable()) SetFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace Engine
