/*
 * Holds the edited text as UTF-16 together with a caret and an anchor; the selection is the span
 * between them, and it is empty when they are equal. Text set from code is rebuilt by Assign,
 * while typed characters pass through InsertChar and editing keys through ProcessKey. The helpers
 * InsertChar and DeleteSelection change the text silently, so their callers must call Changed to
 * refresh the label and notify listeners. Focus brackets an edit: activation saves the text that
 * Escape restores, and deactivation raises end-edit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/core/World.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Engine {

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Ends a running edit before the base class shuts down, so end-edit is still raised for a field
  // disabled while focused.
  DeactivateInputField();
  Selectable::OnDisable();
}

std::string InputField::GetText() const { return Utf16ToUtf8(text_); }

std::string InputField::DisplayText() const {
  // One mask character per UTF-16 unit, so caret and selection positions fit the masked text as
  // well as the real one.
  if (inputType_ == InputType::Password) return Utf16ToUtf8(std::u16string(text_.size(), asteriskChar));
  return Utf16ToUtf8(text_);
}

// Stores the Text it finds in textComponent, so the search is not repeated while that reference
// holds. The result may be null, which UpdateLabel accepts.
Text* InputField::ShownText() {
  // A field laid out with its text as a child shows the text there unless told otherwise.
  if (!textComponent.Get()) textComponent = GetGameObject().GetComponentInChildren<Text>(true);
  return textComponent.Get();
}

void InputField::UpdateLabel() {
  if (Text* t = ShownText()) t->text = DisplayText();
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::Changed() {
  // The label comes first, so listeners that look at it already find the new text.
  UpdateLabel();
  onValueChanged.Invoke(GetText());
}

// Rebuilds the whole text through the filter, then applies the limit to what was accepted: "1a23"
// with integer validation and a limit of 2 becomes "12".
void InputField::Assign(std::u16string value, bool notify) {
  // Each character is checked as if typed in order; the limit cuts what is left over.
  std::u16string accepted;
  for (char16_t c : value) {
    if (lineType_ == InputLineType::SingleLine && (c == u'\n' || c == u'\r')) continue;
    char16_t v = c;
    // A custom validator replaces the built-in rules rather than adding to them. Either one may
    // return a different character from the one it was given.
    if (onValidateInput) v = onValidateInput(accepted, static_cast<int32_t>(accepted.size()), c);
    else if (characterValidation_ != CharacterValidation::None)
      v = Validate(characterValidation_, accepted, static_cast<int32_t>(accepted.size()), c);
    if (v != 0) accepted.push_back(v);
  }
  if (characterLimit_ > 0 && static_cast<int32_t>(accepted.size()) > characterLimit_)
    accepted.resize(static_cast<size_t>(characterLimit_));
  // Unchanged text raises no event, which also stops a value-changed listener that sets the same
  // text again from recursing.
  if (accepted == text_) return;
  text_ = std::move(accepted);
  // The new text may be shorter, and both positions must stay within 0..Length() for later erases
  // and inserts.
  caret_ = std::min(caret_, Length());
  anchor_ = std::min(anchor_, Length());
  if (notify) Changed();
  else UpdateLabel();
}

void InputField::SetText(std::string_view utf8) { Assign(Utf8ToUtf16(utf8), true); }
void InputField::SetTextWithoutNotify(std::string_view utf8) { Assign(Utf8ToUtf16(utf8), false); }

void InputField::SetCharacterLimit(int32_t limit) {
  // Negative limits are stored as 0, meaning no limit. Reassigning the current text then cuts it
  // and notifies if anything was removed.
  characterLimit_ = std::max<int32_t>(0, limit);
  Assign(text_, true);
}

// Standard and Autocorrected leave the line type as it was, and Custom leaves every individual
// setting alone.
void InputField::SetContentType(InputContentType type) {
  contentType_ = type;
  switch (type) {
    case InputContentType::Standard:
      SetInputType(InputType::Standard);
      characterValidation_ = CharacterValidation::None;
      break;
    case InputContentType::Autocorrected:
      SetInputType(InputType::AutoCorrect);
      characterValidation_ = CharacterValidation::None;
      break;
    case InputContentType::IntegerNumber:
      lineType_ = InputLineType::SingleLine;
      SetInputType(InputType::Standard);
      characterValidation_ = CharacterValidation::Integer;
      break;
    case InputContentType::DecimalNumber:
      lineType_ = InputLineType::SingleLine;
      SetInputType(InputType::Standard);
      characterValidation_ = CharacterValidation::Decimal;
      break;
    case InputContentType::Alphanumeric:
      lineType_ = InputLineType::SingleLine;
      SetInputType(InputType::Standard);
      characterValidation_ = CharacterValidation::Alphanumeric;
      break;
    case InputContentType::Name:
      lineType_ = InputLineType::SingleLine;
      SetInputType(InputType::Standard);
      characterValidation_ = CharacterValidation::Name;
      break;
    case InputContentType::EmailAddress:
      lineType_ = InputLineType::SingleLine;
      SetInputType(InputType::Standard);
      characterValidation_ = CharacterValidation::EmailAddress;
      break;
    case InputContentType::Password:
      lineType_ = InputLineType::SingleLine;
      SetInputType(InputType::Password);
      characterValidation_ = CharacterValidation::None;
      break;
    case InputContentType::Pin:
      // Digits only: a PIN has no sign.
      lineType_ = InputLineType::SingleLine;
      SetInputType(InputType::Password);
      characterValidation_ = CharacterValidation::Digits;
      break;
    case InputContentType::Custom: break;
  }
  // Existing text must meet the new rules too: "12ab" switched to IntegerNumber becomes "12" and
  // raises value-changed.
  Assign(text_, true);
}

void InputField::SetLineType(InputLineType type) {
  lineType_ = type;
  // The other content types imply a single line, so choosing a multi-line type for one of them
  // turns it into Custom.
  if (type != InputLineType::SingleLine && contentType_ != InputContentType::Standard &&
      contentType_ != InputContentType::Autocorrected)
    contentType_ = InputContentType::Custom;
}

void InputField::SetInputType(InputType type) {
  inputType_ = type;
  UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation v) {
  characterValidation_ = v;
  contentType_ = InputContentType::Custom;
}

void InputField::ActivateInputField() {
  // Selection, click and submit can all arrive for one field. Ignoring repeats keeps the saved
  // text and the caret from being reset in the middle of an edit.
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  focusedAt_ = GetWorld().GetTime().unscaledTime;
  wasCanceled_ = false;
  textAtActivation_ = text_;
  caret_ = Length();
  // With the caret at the end, an anchor at 0 selects everything; otherwise the two coincide and
  // nothing is selected.
  anchor_ = onFocusSelectAll ? 0 : caret_;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so an end-edit handler that deactivates the field again returns at
  // once instead of raising a second event.
  focused_ = false;
  anchor_ = caret_;
  onEndEdit.Invoke(GetText());
}

void InputField::SetCaretPosition(int32_t p) { caret_ = anchor_ = std::clamp(p, 0, Length()); }

void InputField::MoveTextStart(bool shift) {
  caret_ = 0;
  if (!shift) anchor_ = caret_;
}

void InputField::MoveTextEnd(bool shift) {
  caret_ = Length();
  if (!shift) anchor_ = caret_;
}

void InputField::SelectAll() {
  anchor_ = 0;
  caret_ = Length();
}

// Works whichever way the selection was made: "hello" with anchor 4 and caret 1 erases 3 units
// from 1 and leaves "ho", with both positions at 1. Returns false when nothing was selected.
bool InputField::DeleteSelection() {
  if (anchor_ == caret_) return false;
  const int32_t from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
  text_.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
  caret_ = anchor_ = from;
  return true;
}

bool InputField::InsertChar(char16_t c) {
  if (lineType_ != InputLineType::MultiLineNewline && (c == u'\n' || c == u'\r')) return false;
  // Checked against the text as it would be with the selection removed.
  std::u16string without = text_;
  int32_t pos = caret_;
  if (anchor_ != caret_) {
    const int32_t from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    without.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    pos = from;
  }
  // Counted without the selection, so a full field still accepts a character that replaces
  // selected text.
  if (characterLimit_ > 0 && static_cast<int32_t>(without.size()) >= characterLimit_) return false;
  char16_t v = c;
  if (onValidateInput) v = onValidateInput(without, pos, c);
  else if (characterValidation_ != CharacterValidation::None) v = Validate(characterValidation_, without, pos, c);
  if (v == 0) return false;
  // The selection goes only once the character has passed, so a refused key leaves text and
  // selection untouched. Afterwards caret_ equals pos, the position that was validated.
  DeleteSelection();
  text_.insert(text_.begin() + caret_, v);
  caret_ = anchor_ = caret_ + 1;
  return true;
}

int32_t InputField::Append(std::string_view utf8) {
  if (readOnly || !IsInteractable()) return 0;
  int32_t taken = 0;
  for (char16_t c : Utf8ToUtf16(utf8)) {
    if (InsertChar(c)) {
      ++taken;
      // Raised per character, so listeners see each intermediate text rather than just the final
      // one.
      Changed();
    }
  }
  return taken;
}

// Returns whether the key was consumed, not whether the text changed: Backspace at the start or in
// a read-only field still returns true, and OnKeyDown then marks the event used.
bool InputField::ProcessKey(KeyCode key, bool shift) {
  if (!focused_) return false;
  switch (key) {
    case KeyCode::Backspace:
      if (readOnly) return true;
      if (DeleteSelection()) {
        Changed();
      } else if (caret_ > 0) {
        // Steps the caret back first, so the unit before it is the one erased.
        text_.erase(static_cast<size_t>(--caret_), 1);
        anchor_ = caret_;
        Changed();
      }
      return true;
    case KeyCode::Delete:
      if (readOnly) return true;
      if (DeleteSelection()) {
        Changed();
      } else if (caret_ < Length()) {
        text_.erase(static_cast<size_t>(caret_), 1);
        Changed();
      }
      return true;
    case KeyCode::LeftArrow:
      caret_ = std::max(0, caret_ - 1);
      // With shift held the anchor stays behind, which extends or shrinks the selection.
      if (!shift) anchor_ = caret_;
      return true;
    case KeyCode::RightArrow:
      caret_ = std::min(Length(), caret_ + 1);
      if (!shift) anchor_ = caret_;
      return true;
    case KeyCode::Home: MoveTextStart(shift); return true;
    case KeyCode::End: MoveTextEnd(shift); return true;
    case KeyCode::Return:
      if (lineType_ == InputLineType::MultiLineNewline) {
        if (!readOnly && InsertChar(u'\n')) Changed();
        return true;
      }
      // Submit is raised before end-edit, while the field still counts as focused.
      onSubmit.Invoke(GetText());
      DeactivateInputField();
      return true;
    case KeyCode::Escape:
      // Set before the text is restored, so value-changed and end-edit handlers can already tell a
      // cancel through WasCanceled. It stays set until the next activation.
      wasCanceled_ = true;
      Assign(textAtActivation_, true);
      DeactivateInputField();
      return true;
    default: return false;
  }
}

void InputField::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);  // selecting the field activates it
}

void InputField::OnPointerClick(PointerEventData& e) {
  // Lets a click resume editing in a field where Return or Escape ended it.
  if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
  Selectable::OnSelect(e);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::OnSubmit(BaseEventData&) { ActivateInputField(); }

void InputField::OnKeyDown(KeyEventData& e) {
  if (ProcessKey(e.key, e.shift)) e.Use();
}

void InputField::OnTextInput(std::string_view utf8) {
  // Append does not test the focus itself, so code can use it on an unfocused field; incoming text
  // input needs the focus.
  if (focused_) Append(utf8);
}

}  // namespace Engine
