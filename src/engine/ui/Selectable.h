#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

class Graphic;

enum class SelectionState : uint8_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of every control: the interactable flag (with the canvas groups above), the selection
// and the pointer states, shown as a tint on the target graphic.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // the graphic on the object when unset
  ColorBlock colors;

  // Own flag, enabled and active, and every canvas group above allows interaction.
  bool IsInteractable();
  SelectionState CurrentSelectionState();
  bool IsHighlighted() const { return hovered_; }
  bool IsPressed() const { return pressed_; }
  // Makes this the event system's selection.
  virtual void Select();

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;

 protected:
  void OnEnable() override { UpdateTint(); }
  void OnDisable() override;
  Graphic* TargetGraphic();
  void UpdateTint();

 private:
  bool hovered_ = false;
  bool pressed_ = false;
  bool selected_ = false;
};

}  // namespace Engine
