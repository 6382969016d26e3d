#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputTypes.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class Text;

enum class InputContentType : uint8_t {
  Standard = 0,
  Autocorrected,
  IntegerNumber,
  DecimalNumber,
  Alphanumeric,
  Name,
  EmailAddress,
  Password,
  Pin,
  Custom,
};
enum class InputLineType : uint8_t { SingleLine = 0, MultiLineSubmit, MultiLineNewline };
enum class InputType : uint8_t { Standard = 0, AutoCorrect, Password };
enum class CharacterValidation : uint8_t { None = 0, Integer, Decimal, Alphanumeric, Name, EmailAddress, Digits };

// A text entry field. Characters are checked one by one against the content type and the
// character limit, whether typed or set from code; a refused character is dropped. Value
// changed is raised on every change of the text (typing or code), end-edit when editing ends.
// Password and PIN fields show the text masked. Positions count UTF-16 units.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IKeyDownHandler,
                   public ITextInputHandler {
 public:
  Ref<Text> textComponent;   // shows the (masked) text; unset, the first Text among the children
  Ref<Graphic> placeholder;  // active while the text is empty
  char16_t asteriskChar = u'*';
  bool readOnly = false;
  bool onFocusSelectAll = true;  // focusing selects the text, so typing replaces it
  // Gets (text, position, character) and returns the character to insert, or 0 to refuse.
  std::function<char16_t(const std::u16string&, int32_t, char16_t)> onValidateInput;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;

  template <class V>
  void Fields(V& v) {
    v("interactable", interactable);
    v("contentType", contentType_);
    v("lineType", lineType_);
    v("inputType", inputType_);
    v("characterValidation", characterValidation_);
    v("characterLimit", characterLimit_);
    v("readOnly", readOnly);
  }

  std::string GetText() const;
  std::u16string GetText16() const { return text_; }
  // Validated and cut to the limit; raises value-changed when the text changes.
  void SetText(std::string_view utf8);
  void SetTextWithoutNotify(std::string_view utf8);
  // What the text component shows: masked for passwords and PINs.
  std::string DisplayText() const;
  // The text component, found among the children when unset.
  Text* ShownText();

  int32_t CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int32_t limit);  // 0 is no limit; cuts the current text
  InputContentType ContentType() const { return contentType_; }
  // Sets the line type, input type and validation that go with the content type.
  void SetContentType(InputContentType type);
  InputLineType LineType() const { return lineType_; }
  void SetLineType(InputLineType type);
  InputType GetInputType() const { return inputType_; }
  void SetInputType(InputType type);
  CharacterValidation GetCharacterValidation() const { return characterValidation_; }
  void SetCharacterValidation(CharacterValidation v);
  bool MultiLine() const { return lineType_ != InputLineType::SingleLine; }

  bool IsFocused() const { return focused_; }
  // The world's real time in seconds when the field last took the focus (its caret blinks from then).
  double FocusedAt() const { return focusedAt_; }
  void ActivateInputField();
  void DeactivateInputField();
  bool WasCanceled() const { return wasCanceled_; }

  int32_t CaretPosition() const { return caret_; }
  void SetCaretPosition(int32_t p);
  int32_t SelectionAnchorPosition() const { return anchor_; }
  int32_t SelectionFocusPosition() const { return caret_; }
  void MoveTextStart(bool shift);
  void MoveTextEnd(bool shift);
  void SelectAll();

  // Typing: inserts each character that passes; returns how many were taken.
  int32_t Append(std::string_view utf8);
  // Editing keys while focused (backspace, delete, arrows, home, end, return, escape).
  bool ProcessKey(KeyCode key, bool shift = false);

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnKeyDown(KeyEventData& e) override;
  void OnTextInput(std::string_view utf8) override;

  // Whether `c` may go at `pos` of `text` under `validation` (0 = refused).
  static char16_t Validate(CharacterValidation validation, const std::u16string& text, int32_t pos, char16_t c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Assign(std::u16string value, bool notify);
  bool InsertChar(char16_t c);
  bool DeleteSelection();
  void Changed();
  void UpdateLabel();
  int32_t Length() const { return static_cast<int32_t>(text_.size()); }

  std::u16string text_;
  std::u16string textAtActivation_;
  InputContentType contentType_ = InputContentType::Standard;
  InputLineType lineType_ = InputLineType::SingleLine;
  InputType inputType_ = InputType::Standard;
  CharacterValidation characterValidation_ = CharacterValidation::None;
  int32_t characterLimit_ = 0;
  int32_t caret_ = 0;
  int32_t anchor_ = 0;
  bool focused_ = false;
  double focusedAt_ = 0;
  bool wasCanceled_ = false;
};

}  // namespace Engine
