#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/EventData.h"

namespace Engine {

class GameObject;

// The UI event system of one world: the selected control, and the pointer (enter, exit, down,
// up, click, drag, drop, scroll) and keys routed to handlers. Backends and the test driver feed
// it pointer positions and presses; a release ends a drag with the drop on the target under
// the pointer strictly before the end of the drag.
class EventSystem : public WorldService {
 public:
  explicit EventSystem(World& world);
  static EventSystem& Of(World& world) { return world.Service<EventSystem>(); }

  bool enabled = true;
  float dragThreshold = 10;      // pixels before a press becomes a drag
  float doubleClickTime = 0.3f;  // seconds of real time between clicks that count together

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // Sends deselect to the old and select to the new object. Ignored while a change is running.
  void SetSelectedGameObject(GameObject* go);
  bool AlreadySelecting() const { return selecting_; }

  void PointerMove(const Vector2& position);
  void PointerDown(const Vector2& position, PointerButton button = PointerButton::Left);
  void PointerUp(const Vector2& position, PointerButton button = PointerButton::Left);
  void Scroll(const Vector2& position, const Vector2& delta);
  Vector2 PointerPosition() const { return position_; }
  const PointerEventData& PointerData(PointerButton button = PointerButton::Left) const {
    return pointers_[static_cast<size_t>(button)];
  }
  // The object being dragged (with any button), or null.
  GameObject* DraggedObject() const;

  // Keys and typed text go to the selected object; an unused Return submits, Escape cancels.
  void KeyDown(KeyCode key, bool shift = false, bool control = false);
  void TextInput(std::string_view utf8);
  void Submit();
  void Cancel();

  std::vector<RaycastResult> RaycastAll(const Vector2& position) const;
  // A pointer target is under the last pointer position (or under `position`).
  bool IsPointerOverGameObject() const { return IsPointerOverGameObject(position_); }
  bool IsPointerOverGameObject(const Vector2& position) const;

 private:
  GameObject* TopHit(const Vector2& position) const;
  void UpdateHover(PointerEventData& data, GameObject* over);
  void ProcessDrag(PointerEventData& data);
  void DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& e);

  World& world_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  Vector2 position_;
  std::array<PointerEventData, 3> pointers_;
  std::vector<Ref<GameObject>> hovered_;
};

}  // namespace Engine
