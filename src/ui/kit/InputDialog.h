#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class Button;
}

namespace Varkendel {

class InputFieldWrapper;
class TextWrapper;

// The shared input dialog: asks for a text, a whole number or a decimal number. The number forms
// keep the field within their bounds while the player types; confirming hands the value, read in
// the form the dialog was opened with, to that form's callback and closes the dialog. A number
// that does not read (an emptied field, a lone sign) keeps the dialog open and calls nothing.
// Unset texts, field and button are taken from the children "Window/Title", "Window/Description",
// "Window/Input" and "Window/Confirm" when it is created.
class InputDialog : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using IntegerCallback = std::function<void(int32_t)>;
  using DecimalCallback = std::function<void(float)>;

  Engine::Ref<TextWrapper> uiTextTitle;
  Engine::Ref<TextWrapper> uiTextDescription;
  Engine::Ref<InputFieldWrapper> uiInputField;
  Engine::Ref<Engine::Button> buttonConfirm;

  TextCallback onConfirmText;
  IntegerCallback onConfirmInteger;
  DecimalCallback onConfirmDecimal;
  Engine::InputContentType contentType = Engine::InputContentType::Standard;
  int32_t characterLimit = 0;
  int32_t intDefaultAmount = 0;
  std::optional<int32_t> intMinAmount;
  std::optional<int32_t> intMaxAmount;
  float floatDefaultAmount = 0;
  std::optional<float> floatMinAmount;
  std::optional<float> floatMaxAmount;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("uiTextDescription", uiTextDescription);
    v("uiInputField", uiInputField);
    v("buttonConfirm", buttonConfirm);
  }

  std::string Title();
  void SetTitle(const std::string& value);
  std::string Description();
  void SetDescription(const std::string& value);
  std::string InputFieldText();
  void SetInputFieldText(const std::string& value);

  // Text form. Callers pass a content type other than the two number types.
  void Show(const std::string& title, const std::string& description, TextCallback onConfirm,
            const std::string& defaultText, Engine::InputContentType type, int32_t limit);
  // Whole-number form; a missing bound is the extreme 32-bit value.
  void Show(const std::string& title, const std::string& description, IntegerCallback onConfirm,
            std::optional<int32_t> minAmount, std::optional<int32_t> maxAmount, int32_t defaultAmount);
  // Decimal form; a missing bound is the extreme finite float.
  void Show(const std::string& title, const std::string& description, DecimalCallback onConfirm,
            std::optional<float> minAmount, std::optional<float> maxAmount, float defaultAmount);
  using ScreenBase::Show;

  void OnClickConfirm();
  // The validators of the number forms, run on every change of the field's text.
  void ValidateIntAmount(const std::string& text);
  void ValidateFloatAmount(const std::string& text);

  // How the number forms read and write the field: surrounding blanks and one sign allowed.
  static std::optional<int32_t> ParseInt(const std::string& text);
  static std::optional<float> ParseFloat(const std::string& text);
  static std::string FloatText(float value);

 protected:
  void Awake() override;
  void OnEnable() override { Activate(); }

 private:
  // The activation step: the field takes the stored type and limit, the confirm button its
  // handler (attached once).
  void Activate();
  void AttachValidator(void (InputDialog::*validator)(const std::string&));
  void DetachValidator();

  Engine::Event<>::Handle confirmHandle_ = 0;
  Engine::Ref<Engine::Button> confirmOwner_;
  Engine::Event<const std::string&>::Handle validatorHandle_ = 0;
  uint64_t shows_ = 0;  // counts openings, so a callback that reopens the dialog keeps it open
};

}  // namespace Varkendel
