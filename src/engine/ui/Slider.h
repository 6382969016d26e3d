#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection : uint8_t { LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, dragged along the slider's rectangle. Value-changed
// is raised on every change, also when the value is set from code (SetValueWithoutNotify
// does not raise it).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;  // stretched to the value; unset, the child named "Fill" when there is one
  Event<float> onValueChanged;

  template <class V>
  void Fields(V& v) {
    v("interactable", interactable);
    v("minValue", minValue_);
    v("maxValue", maxValue_);
    v("wholeNumbers", wholeNumbers_);
    v("value", value_);
    v("direction", direction);
  }

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  bool WholeNumbers() const { return wholeNumbers_; }
  float Value() const { return value_; }
  // Changing the range or the rounding keeps the value inside it (raising value-changed).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool v);
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace Engine
