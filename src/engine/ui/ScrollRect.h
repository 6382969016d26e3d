#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

class RectTransform;
class Scrollbar;

// A scroll view: moves its content inside the viewport, kept within the content's bounds.
// Normalized positions run 0..1; vertically 0 is the bottom of the content, 1 its top.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // its own rectangle when unset
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 1;
  Event<Vector2> onValueChanged;

  template <class V>
  void Fields(V& v) {
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("scrollSensitivity", scrollSensitivity);
  }

  // Bars move the view when their value changes, and follow it when the view moves.
  void SetVerticalScrollbar(Scrollbar* bar);
  void SetHorizontalScrollbar(Scrollbar* bar);
  Scrollbar* VerticalScrollbar() const;
  Scrollbar* HorizontalScrollbar() const;

  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float v);
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v);
  Vector2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  // Moves the scrollbars to the view (after the content changed size).
  void UpdateScrollbars();

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void LateUpdate() override { UpdateScrollbars(); }
  void OnDestroy() override;

 private:
  RectTransform* View();
  float Normalized(int axis);
  void SetNormalized(int axis, float v);
  void MoveContent(const Vector2& screenDelta);
  void Bind(Ref<Scrollbar>& slot, uint64_t& handle, Scrollbar* bar, int axis);
  Ref<Scrollbar> verticalBar_;
  Ref<Scrollbar> horizontalBar_;
  uint64_t verticalHandle_ = 0;
  uint64_t horizontalHandle_ = 0;
  bool updating_ = false;
};

}  // namespace Engine
