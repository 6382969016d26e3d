/*
 * Declares one small interface per UI event, so a component opts into an event by deriving from
 * its interface. The event system finds receivers by dynamic_cast, and virtual inheritance leaves
 * a component that handles several events with a single shared IEventSystemHandler base.
 */
#pragma once

#include <string_view>

namespace Engine {

class BaseEventData;
class KeyEventData;
class PointerEventData;

// What a component can receive from the event system; components derive from the ones they
// handle. Handlers are called only on active and enabled behaviours.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

// Sent to each newly hovered object, ancestors included, outermost first.
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
// Bubbles to the nearest handler, whose object then owns the press.
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
// Goes to the object that took the press, wherever the pointer is released.
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Needs press and release to resolve to the same object.
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent at press time, before any movement, so a handler can still change useDragThreshold.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Bubbles up from the object under the release, and runs before OnEndDrag.
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& e) = 0;
};
// Raised by Return when no key handler used the key.
class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSubmit(BaseEventData& e) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnCancel(BaseEventData& e) = 0;
};
// Keys and typed text go to the selected object (text fields take them while focused).
class IKeyDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnKeyDown(KeyEventData& e) = 0;
};
class ITextInputHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnTextInput(std::string_view utf8) = 0;
};

}  // namespace Engine
