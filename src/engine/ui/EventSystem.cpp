/*
 * Turns raw pointer and key input into handler calls on game objects. Each pointer entry point
 * first runs PointerMove, which refreshes positions, hover and running drags, and then adds its
 * own press, release or scroll step. One PointerEventData per button carries a press from
 * PointerDown to PointerUp, while the hover list and the selection are shared by all buttons. Keys
 * and text bypass the raycast and go to the selected object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiRaycaster.h"

namespace Engine {

EventSystem::EventSystem(World& world) : world_(world) {
  // The array index doubles as the PointerButton value, which is how the other methods pick a
  // button's entry.
  for (size_t i = 0; i < pointers_.size(); ++i) {
    pointers_[i].eventSystem = this;
    pointers_[i].button = static_cast<PointerButton>(i);
  }
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  // A select or deselect handler that changes the selection again is ignored, which prevents
  // recursion.
  if (selecting_) return;
  if (go == selected_.Get()) return;
  selecting_ = true;
  BaseEventData e(this);
  ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(e); });
  // Switched between the two calls: OnDeselect still sees the old object as selected, OnSelect
  // already sees the new one.
  selected_ = go;
  ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(e); });
  selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& position) const {
  return UiRaycaster::RaycastAll(world_, position);
}

bool EventSystem::IsPointerOverGameObject(const Vector2& position) const { return !RaycastAll(position).empty(); }

GameObject* EventSystem::TopHit(const Vector2& position) const {
  const std::vector<RaycastResult> hits = RaycastAll(position);
  return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

GameObject* EventSystem::DraggedObject() const {
  for (const auto& p : pointers_)
    if (p.dragging) return p.pointerDrag.Get();
  return nullptr;
}

// Compares the old and new ancestor chains, so shared ancestors get no event. Moving from C in
// A/B/C to D in A/D exits C, then B, and enters D; A hears nothing.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* over) {
  std::vector<Ref<GameObject>> now;
  for (Transform* t = over ? &over->GetTransform() : nullptr; t; t = t->Parent()) now.emplace_back(&t->GetGameObject());
  auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& r) {
    return std::find(list.begin(), list.end(), r) != list.end();
  };
  // Exits innermost first, then enters outermost first, as the pointer crosses the borders.
  for (const Ref<GameObject>& old : hovered_)
    if (!contains(now, old))
      ExecuteEvents::Execute<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!contains(hovered_, *it))
      ExecuteEvents::Execute<IPointerEnterHandler>(it->Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  hovered_ = now;
  for (auto& p : pointers_) {
    p.pointerEnter = over;
    p.hovered = now;
  }
}

// Starts or continues one button's drag. With a threshold of 10, a move 6 pixels from the press
// does nothing, while one of 10 sends OnBeginDrag and the first OnDrag in the same call.
void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    const float moved = Vector2::Distance(data.pressPosition, data.position);
    if (data.useDragThreshold && moved < dragThreshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    // A drag that another object began cancels the click of the pressed one.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
      ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      // With the press cleared, PointerUp sends no second up event and records no last press, so
      // the next press counts as a first click.
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
  }
  // Looked up again because OnBeginDrag may have destroyed the object or cleared the drag.
  if (data.dragging && data.pointerDrag.Get())
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerMove(const Vector2& position) {
  if (!enabled) return;
  for (auto& p : pointers_) {
    // The delta must be taken before the stored position is overwritten.
    p.delta = position - p.position;
    p.position = position;
  }
  position_ = position;
  GameObject* over = TopHit(position);
  for (auto& p : pointers_) p.pointerCurrentRaycast = RaycastResult{over, nullptr, 0, 0, position};
  UpdateHover(pointers_[0], over);
  for (auto& p : pointers_) ProcessDrag(p);
}

// Clears the selection unless the press lands on the selected object or on a descendant whose
// nearest select handler is that object. Pressing empty space therefore deselects.
void EventSystem::DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& e) {
  (void)e;
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
  if (selectHandler != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::PointerDown(const Vector2& position, PointerButton button) {
  if (!enabled) return;
  PointerMove(position);
  PointerEventData& data = pointers_[static_cast<size_t>(button)];
  GameObject* current = TopHit(position);
  data.eligibleForClick = true;
  // Drops the movement made on the way to the press, so down handlers see a pointer at rest.
  data.delta = Vector2::zero;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = position;
  data.pointerPressRaycast = RaycastResult{current, nullptr, 0, 0, position};
  DeselectIfSelectionChanged(current, data);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // An object that handles only clicks still has to own the press, or PointerUp could not match
  // it.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  const double now = world_.GetTime().unscaledTime;
  // Measured from press to press: with 0.3 seconds allowed, presses at 1.0 and 1.2 on the same
  // object give a count of 2, and one at 1.6 starts again at 1.
  if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < doubleClickTime) ++data.clickCount;
  else data.clickCount = 1;
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = current;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
  if (GameObject* drag = data.pointerDrag.Get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerUp(const Vector2& position, PointerButton button) {
  if (!enabled) return;
  // A release at a new position can still deliver a last drag step, or even begin the drag, before
  // the button is let go.
  PointerMove(position);
  PointerEventData& data = pointers_[static_cast<size_t>(button)];
  GameObject* current = TopHit(position);
  if (GameObject* press = data.pointerPress.Get())
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The click goes out only if the nearest click handler under the release is the object that took
  // the press; sliding off a button before letting go cancels it.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  if (GameObject* press = data.pointerPress.Get(); press && press == clickHandler && data.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.dragging) {
    // The drop first, so the dragged object's end-of-drag sees whether a target took it.
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(data); });
    if (GameObject* drag = data.pointerDrag.Get())
      ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  // Saved before the press is cleared, for the click count of the next PointerDown.
  data.lastPress = data.pointerPress;
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  // The handlers above may have moved, hidden or destroyed objects, so the hit is taken afresh.
  UpdateHover(data, TopHit(position));
}

void EventSystem::Scroll(const Vector2& position, const Vector2& delta) {
  if (!enabled) return;
  PointerMove(position);
  PointerEventData& data = pointers_[0];
  data.scrollDelta = delta;
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(TopHit(position), [&](IScrollHandler& h) { h.OnScroll(data); });
  // The scroll amount lasts for this one dispatch; later events on the left button's data must not
  // see it.
  data.scrollDelta = Vector2::zero;
}

void EventSystem::KeyDown(KeyCode key, bool shift, bool control) {
  if (!enabled) return;
  KeyEventData e(this, key, shift, control);
  GameObject* target = selected_.Get();
  ExecuteEvents::Execute<IKeyDownHandler>(target, [&](IKeyDownHandler& h) { h.OnKeyDown(e); });
  // A handler that calls Use, such as a text field taking Return, suppresses the submit or cancel
  // below.
  if (e.used) return;
  if (key == KeyCode::Return) Submit();
  if (key == KeyCode::Escape) Cancel();
}

void EventSystem::TextInput(std::string_view utf8) {
  if (!enabled) return;
  ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::Submit() {
  BaseEventData e(this);
  ExecuteEvents::Execute<ISubmitHandler>(selected_.Get(), [&](ISubmitHandler& h) { h.OnSubmit(e); });
}

void EventSystem::Cancel() {
  BaseEventData e(this);
  ExecuteEvents::Execute<ICancelHandler>(selected_.Get(), [&](ICancelHandler& h) { h.OnCancel(e); });
}

}  // namespace Engine
