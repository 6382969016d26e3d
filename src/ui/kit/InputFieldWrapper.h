#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace Varkendel {

// The text input of an RPG window, forwarding to `toolkitInputField` (the input field on its own
// object unless another is set). Without a field it answers neutrally: empty text, false flags,
// zero numbers, no event, and writes and operations do nothing. The properties are virtual so
// another kind of field can stand behind the same window code.
class InputFieldWrapper : public Engine::Behaviour {
 public:
  using ChangeEvent = Engine::Event<const std::string&>;

  Engine::Ref<Engine::InputField> toolkitInputField;

  virtual std::string Text();
  virtual void SetText(const std::string& value);
  virtual bool Interactable();
  virtual void SetInteractable(bool value);
  virtual bool MultiLine();
  // The field's own change event, or null without a field.
  virtual ChangeEvent* OnValueChanged();
  // Replaces the field's change listeners by those of `event`; none clears them.
  virtual void SetOnValueChanged(const ChangeEvent* event);
  virtual int32_t CharacterLimit();
  virtual void SetCharacterLimit(int32_t limit);
  virtual Engine::InputContentType ContentType();
  virtual void SetContentType(Engine::InputContentType type);
  virtual Engine::InputType GetInputType();
  virtual void SetInputType(Engine::InputType type);
  virtual Engine::InputLineType LineType();
  virtual void SetLineType(Engine::InputLineType type);

  void DeactivateInputField();
  // Makes the field the selected control.
  void Select();
  // Starts editing: focus (and the on-screen keyboard on a device).
  void ActivateInputField();
  void MoveTextStart(bool shift);
  void MoveTextEnd(bool shift);
  bool IsFocused();

  template <class V>
  void Fields(V& v) {
    v("toolkitInputField", toolkitInputField);
  }

 protected:
  void Awake() override { Target(); }

 private:
  Engine::InputField* Target();
};

}  // namespace Varkendel
