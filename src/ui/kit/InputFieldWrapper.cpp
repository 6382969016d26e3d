/*
 * Reads, writes and drives an input field that each method first obtains from Target, so none of
 * them depends on Awake having run. The reference to that field is the only state kept here. Text,
 * limits and types are read from the field on each call, so a change made directly on the field
 * shows at the next read.
 */
#include "ui/kit/InputFieldWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Varkendel {

// A reference that is already set wins over the lookup. While it is empty, each call searches the
// own object again, so a field added after Awake is still found.
Engine::InputField* InputFieldWrapper::Target() {
  if (!toolkitInputField) toolkitInputField = GetGameObject().GetComponent<Engine::InputField>();
  return toolkitInputField.Get();
}

std::string InputFieldWrapper::Text() {
  Engine::InputField* field = Target();
  return field ? field->GetText() : std::string();
}

void InputFieldWrapper::SetText(const std::string& value) {
  if (Engine::InputField* field = Target()) field->SetText(value);
}

// False can mean a field that is switched off or no field at all; callers cannot tell the two
// apart.
bool InputFieldWrapper::Interactable() {
  Engine::InputField* field = Target();
  return field && field->interactable;
}

void InputFieldWrapper::SetInteractable(bool value) {
  if (Engine::InputField* field = Target()) field->interactable = value;
}

bool InputFieldWrapper::MultiLine() {
  Engine::InputField* field = Target();
  return field && field->MultiLine();
}

// The pointer leads into the field itself, so it should be fetched anew for each use, as
// InputDialog does whenever it attaches or detaches its validator.
InputFieldWrapper::ChangeEvent* InputFieldWrapper::OnValueChanged() {
  Engine::InputField* field = Target();
  return field ? &field->onValueChanged : nullptr;
}

void InputFieldWrapper::SetOnValueChanged(const ChangeEvent* event) {
  Engine::InputField* field = Target();
  if (!field) return;
  // The listeners are replaced as a whole, which also drops a validator that InputDialog has
  // attached to this field.
  if (event) field->onValueChanged = *event;
  else field->onValueChanged.Clear();
}

int32_t InputFieldWrapper::CharacterLimit() {
  Engine::InputField* field = Target();
  return field ? field->CharacterLimit() : 0;
}

void InputFieldWrapper::SetCharacterLimit(int32_t limit) {
  if (Engine::InputField* field = Target()) field->SetCharacterLimit(limit);
}

Engine::InputContentType InputFieldWrapper::ContentType() {
  Engine::InputField* field = Target();
  return field ? field->ContentType() : Engine::InputContentType::Standard;
}

void InputFieldWrapper::SetContentType(Engine::InputContentType type) {
  if (Engine::InputField* field = Target()) field->SetContentType(type);
}

Engine::InputType InputFieldWrapper::GetInputType() {
  Engine::InputField* field = Target();
  return field ? field->GetInputType() : Engine::InputType::Standard;
}

void InputFieldWrapper::SetInputType(Engine::InputType type) {
  if (Engine::InputField* field = Target()) field->SetInputType(type);
}

Engine::InputLineType InputFieldWrapper::LineType() {
  Engine::InputField* field = Target();
  return field ? field->LineType() : Engine::InputLineType::SingleLine;
}

void InputFieldWrapper::SetLineType(Engine::InputLineType type) {
  if (Engine::InputField* field = Target()) field->SetLineType(type);
}

void InputFieldWrapper::DeactivateInputField() {
  if (Engine::InputField* field = Target()) field->DeactivateInputField();
}

// Selects the field's object, which is not the wrapper's own when toolkitInputField points
// elsewhere.
void InputFieldWrapper::Select() {
  if (Engine::InputField* field = Target())
    Engine::EventSystem::Of(GetWorld()).SetSelectedGameObject(&field->GetGameObject());
}

void InputFieldWrapper::ActivateInputField() {
  if (Engine::InputField* field = Target()) field->ActivateInputField();
}

void InputFieldWrapper::MoveTextStart(bool shift) {
  if (Engine::InputField* field = Target()) field->MoveTextStart(shift);
}

void InputFieldWrapper::MoveTextEnd(bool shift) {
  if (Engine::InputField* field = Target()) field->MoveTextEnd(shift);
}

bool InputFieldWrapper::IsFocused() {
  Engine::InputField* field = Target();
  return field && field->IsFocused();
}

}  // namespace Varkendel
