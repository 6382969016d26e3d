#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/InputTypes.h"

namespace Engine {

class EventSystem;
class Graphic;

enum class PointerButton : uint8_t { Left = 0, Right = 1, Middle = 2 };

// One hit of a UI raycast: topmost first in a list of results.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  int32_t sortingOrder = 0;
  int32_t depth = 0;  // drawing order within the canvas (higher is drawn later, on top)
  Vector2 screenPosition;
  bool IsValid() const { return gameObject.Get() != nullptr; }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
  EventSystem* eventSystem;
  bool used = false;
  void Use() { used = true; }
};

// The state of the pointer for one button, handed to every pointer and drag handler.
class PointerEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  int32_t clickCount = 0;
  double clickTime = -1;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  Ref<GameObject> pointerEnter;     // the object the pointer is over
  Ref<GameObject> pointerPress;     // the object that took the press
  Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;  // the object being dragged
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

// A key press handed to the selected object.
class KeyEventData : public BaseEventData {
 public:
  KeyEventData(EventSystem* system, KeyCode k, bool withShift, bool withControl)
      : BaseEventData(system), key(k), shift(withShift), control(withControl) {}
  KeyCode key;
  bool shift;
  bool control;
};

}  // namespace Engine
