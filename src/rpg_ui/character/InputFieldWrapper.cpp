/*
 * Reads and writes share one lazy lookup that fills the public reference from the same object only
 * while it is empty; with no field found, reading gives an empty string and writing does nothing.
 */
#include "rpg_ui/character/InputFieldWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"

namespace Varkendel {

Engine::InputField* InputFieldWrapper::Target() {
  if (!inputField) inputField = GetGameObject().GetComponent<Engine::InputField>();
  return inputField.Get();
}

std::string InputFieldWrapper::Text() {
  Engine::InputField* field = Target();
  return field ? field->GetText() : std::string();
}

void InputFieldWrapper::SetText(const std::string& value) {
  if (Engine::InputField* field = Target()) field->SetText(value);
}

}  // namespace Varkendel
