/*
 * Runs one window in three forms: text, whole number and decimal. Each Show overload stores its
 * form's callback and settings, detaches the old validator, raises shows_, lets Activate prepare
 * the field and button, then writes the texts and opens the screen. The number forms attach their
 * validator after the default is written, and it corrects the field as the text changes.
 * OnClickConfirm picks the parser and callback by contentType, so that field has to match the form
 * shown last.
 */
#include "ui/kit/InputDialog.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/framework/ChildBinding.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/TextWrapper.h"

namespace Varkendel {
namespace {

using GameAssets::Scripts::Interface::ChildBinding;

const Engine::Logger kLog("InputDialog");

// The text between surrounding blanks, with a leading "+" dropped (from_chars reads only "-").
std::string_view NumberPart(const std::string& text) {
  // The view points into the caller's string and must not outlive it; both parsers use it up
  // before they return.
  std::string_view s(text);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // " +12 " becomes "12" and a lone "+" becomes empty, which the parsers refuse. Blanks behind the
  // sign stay, so "+ 5" does not read.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  return s;
}

}  // namespace

void InputDialog::Awake() {
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(uiTextTitle, self, "Window/Title");
  ChildBinding::Bind(uiTextDescription, self, "Window/Description");
  ChildBinding::Bind(uiInputField, self, "Window/Input");
  ChildBinding::Bind(buttonConfirm, self, "Window/Confirm");
  ScreenBase::Awake();
}

// Without a bound text the getters answer with an empty string and the setters do nothing, so a
// window lacking one of these children still opens.
std::string InputDialog::Title() {
  TextWrapper* text = uiTextTitle.Get();
  return text ? text->Text() : std::string();
}
void InputDialog::SetTitle(const std::string& value) {
  if (TextWrapper* text = uiTextTitle.Get()) text->SetText(value);
}
std::string InputDialog::Description() {
  TextWrapper* text = uiTextDescription.Get();
  return text ? text->Text() : std::string();
}
void InputDialog::SetDescription(const std::string& value) {
  if (TextWrapper* text = uiTextDescription.Get()) text->SetText(value);
}
std::string InputDialog::InputFieldText() {
  InputFieldWrapper* field = uiInputField.Get();
  return field ? field->Text() : std::string();
}
void InputDialog::SetInputFieldText(const std::string& value) {
  if (InputFieldWrapper* field = uiInputField.Get()) field->SetText(value);
}

// Runs on every enable and again in each Show, so it has to be repeatable: it writes the stored
// settings anew and replaces the click handler instead of adding a second one.
void InputDialog::Activate() {
  if (InputFieldWrapper* field = uiInputField.Get()) {
    field->SetContentType(contentType);
    field->SetCharacterLimit(characterLimit);
  }
  // The handler is removed from the button it was added to, which confirmOwner_ remembers, because
  // buttonConfirm may have been set to another button since.
  if (Engine::Button* owner = confirmOwner_.Get()) owner->onClick.Remove(confirmHandle_);
  confirmHandle_ = 0;
  confirmOwner_ = buttonConfirm;
  if (Engine::Button* button = buttonConfirm.Get()) confirmHandle_ = button->onClick.Add([this] { OnClickConfirm(); });
}

void InputDialog::DetachValidator() {
  InputFieldWrapper* field = uiInputField.Get();
  if (Engine::Event<const std::string&>* changed = field ? field->OnValueChanged() : nullptr)
    changed->Remove(validatorHandle_);
  validatorHandle_ = 0;
}

// Takes the validator as a member pointer so that both number forms share this step; without a
// field there is no event and nothing is attached.
void InputDialog::AttachValidator(void (InputDialog::*validator)(const std::string&)) {
  InputFieldWrapper* field = uiInputField.Get();
  Engine::Event<const std::string&>* changed = field ? field->OnValueChanged() : nullptr;
  if (!changed) return;
  // Empties the whole event, so listeners that other code put on this field are gone once a number
  // form opens.
  changed->Clear();
  validatorHandle_ = changed->Add([this, validator](const std::string& text) { (this->*validator)(text); });
}

// The type must not be a number type, because OnClickConfirm would then parse the text and call a
// number callback instead of the one given here. Callbacks left from earlier number forms stay
// stored but are not reached while contentType names a text.
void InputDialog::Show(const std::string& title, const std::string& description, TextCallback onConfirm,
                       const std::string& defaultText, Engine::InputContentType type, int32_t limit) {
  contentType = type;
  characterLimit = limit;
  onConfirmText = std::move(onConfirm);
  // A number form shown before on this window must not keep correcting a text.
  DetachValidator();
  ++shows_;
  // The field takes the new type and limit first, even when the dialog is open already, so the
  // text written next is checked against them and not against the last form's.
  Activate();
  SetTitle(title);
  SetDescription(description);
  SetInputFieldText(defaultText);
  ScreenBase::Show();
}

void InputDialog::Show(const std::string& title, const std::string& description, IntegerCallback onConfirm,
                       std::optional<int32_t> minAmount, std::optional<int32_t> maxAmount, int32_t defaultAmount) {
  intDefaultAmount = defaultAmount;
  // Both bounds hold a value from here on, which the dereferences in the crossed-bounds test below
  // rely on.
  intMinAmount = minAmount.value_or(std::numeric_limits<int32_t>::min());
  intMaxAmount = maxAmount.value_or(std::numeric_limits<int32_t>::max());
  contentType = Engine::InputContentType::IntegerNumber;
  // A limit left by an earlier text form must not carry over to a number.
  characterLimit = 0;
  onConfirmInteger = std::move(onConfirm);
  DetachValidator();
  ++shows_;
  Activate();
  SetTitle(title);
  SetDescription(description);
  SetInputFieldText(std::to_string(defaultAmount));
  // Attached only now, so writing the default does not run the validator. Crossed bounds are
  // merely logged and the form opens all the same.
  if (uiInputField) {
    if (*intMinAmount > *intMaxAmount) kLog.Warning("min amount is more than max amount");
    AttachValidator(&InputDialog::ValidateIntAmount);
  }
  ScreenBase::Show();
}

void InputDialog::Show(const std::string& title, const std::string& description, DecimalCallback onConfirm,
                       std::optional<float> minAmount, std::optional<float> maxAmount, float defaultAmount) {
  floatDefaultAmount = defaultAmount;
  // The lowest float is the negated max(); numeric_limits<float>::min() is the smallest positive
  // normal value and would shut out zero and all negatives.
  floatMinAmount = minAmount.value_or(-std::numeric_limits<float>::max());
  floatMaxAmount = maxAmount.value_or(std::numeric_limits<float>::max());
  contentType = Engine::InputContentType::DecimalNumber;
  characterLimit = 0;
  onConfirmDecimal = std::move(onConfirm);
  DetachValidator();
  ++shows_;
  Activate();
  SetTitle(title);
  SetDescription(description);
  SetInputFieldText(FloatText(defaultAmount));
  if (uiInputField) {
    if (*floatMinAmount > *floatMaxAmount) kLog.Warning("min amount is more than max amount");
    AttachValidator(&InputDialog::ValidateFloatAmount);
  }
  ScreenBase::Show();
}

// With bounds 10 to 99, typing "5" turns the field into "10" and "150" into "99". Text that does
// not read, such as "" or "-", is left as typed so the player can go on.
void InputDialog::ValidateIntAmount(const std::string& text) {
  const std::optional<int32_t> value = ParseInt(text);
  if (!value) return;
  // Detached while it corrects, so writing the bound does not run it again.
  DetachValidator();
  // Both tests read the typed value, so with crossed bounds the maximum is what stays.
  if (intMinAmount && *value < *intMinAmount) SetInputFieldText(std::to_string(*intMinAmount));
  // With a minimum of 10, a maximum of 5 and a typed 7, the line above writes 10 and this one then
  // writes 5.
  if (intMaxAmount && *value > *intMaxAmount) SetInputFieldText(std::to_string(*intMaxAmount));
  InputFieldWrapper* field = uiInputField.Get();
  if (Engine::Event<const std::string&>* changed = field ? field->OnValueChanged() : nullptr)
    validatorHandle_ = changed->Add([this](const std::string& t) { ValidateIntAmount(t); });
}

// Works as the whole-number validator does, but writes bounds through FloatText: with a minimum of
// 0.5, a typed "0.2" becomes "0.5".
void InputDialog::ValidateFloatAmount(const std::string& text) {
  const std::optional<float> value = ParseFloat(text);
  if (!value) return;
  DetachValidator();
  if (floatMinAmount && *value < *floatMinAmount) SetInputFieldText(FloatText(*floatMinAmount));
  if (floatMaxAmount && *value > *floatMaxAmount) SetInputFieldText(FloatText(*floatMaxAmount));
  InputFieldWrapper* field = uiInputField.Get();
  if (Engine::Event<const std::string&>* changed = field ? field->OnValueChanged() : nullptr)
    validatorHandle_ = changed->Add([this](const std::string& t) { ValidateFloatAmount(t); });
}

void InputDialog::OnClickConfirm() {
  // If the count is 4 here and the callback calls Show, it becomes 5; the two differ at the end
  // and Hide is skipped.
  const uint64_t shown = shows_;
  if (contentType == Engine::InputContentType::DecimalNumber) {
    const std::optional<float> value = ParseFloat(InputFieldText());
    if (!value) return;
    // Calls a copy, since a Show from inside the callback assigns the stored one while it is still
    // running. An empty callback is passed over and the dialog closes anyway.
    if (DecimalCallback callback = onConfirmDecimal) callback(*value);
  } else if (contentType == Engine::InputContentType::IntegerNumber) {
    const std::optional<int32_t> value = ParseInt(InputFieldText());
    if (!value) return;
    if (IntegerCallback callback = onConfirmInteger) callback(*value);
  } else if (TextCallback callback = onConfirmText) {
    callback(InputFieldText());
  }
  // A callback that asked again on this dialog keeps it open for that question.
  if (shows_ == shown) Hide();
}

std::optional<int32_t> InputDialog::ParseInt(const std::string& text) {
  const std::string_view s = NumberPart(text);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The number must fill the whole text: "12a" and "12.5" stop early and are refused. "3000000000"
  // is above 2147483647, so from_chars reports a range error and it is refused too.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<float> InputDialog::ParseFloat(const std::string& text) {
  const std::string_view s = NumberPart(text);
  float value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars also reads "inf" and "nan". A NaN would slip past both bound tests, as comparing it
  // with < or > is false, so only finite values are let through.
  if (s.empty() || error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string InputDialog::FloatText(float value) {
  // The shortest text that reads back as the same float, without an exponent, which the
  // field's decimal check would refuse.
  char buffer[64];
  // Plain to_chars picks the shorter notation: 0.5 gives "0.5" and is returned as it is, while
  // 1e10 gives "1e+10" and is written again below as "10000000000".
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of("eE") == std::string::npos) return text;
  // The buffer has room for the longest cases; the largest float takes 39 digits in fixed form.
  result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return text;
  return std::string(buffer, result.ptr);
}

}  // namespace Varkendel
