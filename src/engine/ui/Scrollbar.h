#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

enum class ScrollbarDirection : uint8_t { LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom };

// A bar over a scroll view: value 0..1 (for a vertical bar 0 is the bottom), size the visible
// fraction. Value-changed is raised also when the value is set from code.
class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
  Event<float> onValueChanged;

  template <class V>
  void Fields(V& v) {
    v("interactable", interactable);
    v("value", value_);
    v("size", size_);
    v("numberOfSteps", numberOfSteps_);
    v("direction", direction);
  }

  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float Size() const { return size_; }
  void SetSize(float s);
  int32_t NumberOfSteps() const { return numberOfSteps_; }
  void SetNumberOfSteps(int32_t n) { numberOfSteps_ = n; }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(const PointerEventData& e);
  float value_ = 0;
  float size_ = 0.2f;
  int32_t numberOfSteps_ = 0;
};

}  // namespace Engine
