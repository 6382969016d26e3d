#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/InputTypes.h"
#include "engine/ui/EventData.h"

namespace Engine {

class GameObject;
class World;

// Drives a world's UI the way a player would, through the event system, and reads it back:
// for tests and scripted sessions. Paths name a root object, then children below it
// ("Shop/Window/Buy"); inactive objects are found too. A path that names nothing is a fault of
// the test and throws.
class UiDriver {
 public:
  explicit UiDriver(World& world) : world_(world) {}

  GameObject& Find(std::string_view path) const;
  GameObject* TryFind(std::string_view path) const;
  Vector2 CenterOf(std::string_view path) const;

  // A primary click at the centre of the object. Returns whether the pointer hit the object
  // (or one of its children) as the topmost target; a covering element or a closed canvas
  // takes the click instead.
  bool Click(std::string_view path, PointerButton button = PointerButton::Left);
  bool ClickAt(const Vector2& screenPoint, PointerButton button = PointerButton::Left);
  // Clicks the field (focusing it) and types the text one character at a time; returns the
  // number of characters the field took.
  int32_t Type(std::string_view path, std::string_view text);
  // A key to the selected control (Return, Backspace, arrows...).
  void PressKey(KeyCode key, bool shift = false);
  bool Toggle(std::string_view path) { return Click(path); }
  // Opens the drop-down by a click and picks the option with that index or text.
  bool PickOption(std::string_view path, int32_t index);
  bool PickOption(std::string_view path, std::string_view optionText);
  void SetSlider(std::string_view path, float value);
  // Presses on the object, moves in `steps` to the point and releases there.
  void DragTo(std::string_view fromPath, const Vector2& screenPoint, int32_t steps = 4);
  void DragOnto(std::string_view fromPath, std::string_view targetPath, int32_t steps = 4);

  // What a player would read: a text's plain text (an input field's shown text, a drop-down's
  // caption), found on the object or below it.
  std::string ReadText(std::string_view path) const;
  std::string ReadRichText(std::string_view path) const;
  bool IsActive(std::string_view path) const;
  bool IsInteractable(std::string_view path) const;
  bool IsOn(std::string_view path) const;
  float Fill(std::string_view path) const;
  Color ColorOf(std::string_view path) const;
  float SliderValue(std::string_view path) const;
  int32_t DropdownValue(std::string_view path) const;
  std::string InputText(std::string_view path) const;

 private:
  World& world_;
};

}  // namespace Engine
