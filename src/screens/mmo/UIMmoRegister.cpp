/*
 * Takes a registration from the typed fields to the client instance and reports the result through
 * onRegisterSuccess or onRegisterFail. OnClickRegister checks the fields locally, locks them
 * through SetRegistering and sends the request. OnRegisterAnswer unlocks them and turns the error
 * value into a text for the dialog. A click stopped by the local checks raises neither event.
 */
#include "screens/mmo/UIMmoRegister.h"

#include "base/text/TranslationManager.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "mmo/client/MMOClientInstance.h"
#include "screens/mmo/MmoAnswerDialog.h"

namespace Varkendel::MMO {

namespace {

using GameAssets::Scripts::Interface::TranslationManager;

// An unset field reads as empty text, so a window without a user name or password field stops at
// the matching empty-field error.
std::string TextOf(const Engine::Ref<InputFieldWrapper>& field) { return field.Get() ? field->Text() : std::string(); }

}  // namespace

void UIMmoRegister::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(textUsername, self, "Window/Username");
  Engine::ChildBinding::Bind(textPassword, self, "Window/Password");
  Engine::ChildBinding::Bind(textConfirmPassword, self, "Window/ConfirmPassword");
  // Needs the binds above, because it masks the fields they resolve; a field still unset is
  // skipped.
  for (InputFieldWrapper* field : {textPassword.Get(), textConfirmPassword.Get()})
    if (field) field->SetContentType(Engine::InputContentType::Password);
  ScreenBase::Awake();
}

// Flag and fields change together here, so every path that ends a request must come back through
// this method with false.
void UIMmoRegister::SetRegistering(bool value) {
  registering_ = value;
  for (InputFieldWrapper* field : {textUsername.Get(), textPassword.Get(), textConfirmPassword.Get()})
    if (field) field->SetInteractable(!value);
}

std::string UIMmoRegister::Username() const { return TextOf(textUsername); }
std::string UIMmoRegister::Password() const { return TextOf(textPassword); }
std::string UIMmoRegister::ConfirmPassword() const { return TextOf(textConfirmPassword); }

// Compares the texts as typed, without trimming: "abc" against "abc " fails. An empty password
// fails even when the confirmation is empty too.
bool UIMmoRegister::ValidatePassword() const {
  if (Password().empty()) return false;
  return !textConfirmPassword.Get() || Password() == ConfirmPassword();
}

void UIMmoRegister::OnClickRegister() {
  if (registering_) return;
  if (Username().empty()) {
    MmoAnswerDialog::ShowError(TranslationManager::uiErrorUsernameIsEmpty);
    return;
  }
  if (Password().empty()) {
    MmoAnswerDialog::ShowError(TranslationManager::uiErrorPasswordIsEmpty);
    return;
  }
  // The empty password was handled just above, so a failure here means that the two entries
  // differ.
  if (!ValidatePassword()) {
    MmoAnswerDialog::ShowError(TranslationManager::uiErrorInvalidConfirmPassword);
    return;
  }
  MMOClientInstance* client = MMOClientInstance::Singleton();
  if (!client) return;
  SetRegistering(true);
  // The texts are read again from the fields, which are locked by now but still hold what was
  // checked. The Ref lets the answer be dropped if the window is gone when it arrives.
  client->RequestUserRegister(Username(), Password(),
                              [ref = Engine::Ref<UIMmoRegister>(this)](Engine::AckResponseCode code,
                                                                       const ResponseUserRegisterMessage& answer) {
                                if (UIMmoRegister* self = ref.Get())
                                  self->OnRegisterAnswer(code, static_cast<uint8_t>(answer.error));
                              });
}

void UIMmoRegister::OnRegisterAnswer(Engine::AckResponseCode code, uint8_t error) {
  SetRegistering(false);
  using E = ResponseUserRegisterMessage::Error;
  std::string text;
  // The values listed have a text of their own. Any other value leaves the text empty, and Check
  // then has the response code and that empty text to decide on.
  switch (static_cast<E>(error)) {
    case E::TooShortUsername: text = TranslationManager::uiErrorUsernameTooShort; break;
    case E::TooLongUsername: text = TranslationManager::uiErrorUsernameTooLong; break;
    case E::TooShortPassword: text = TranslationManager::uiErrorPasswordTooShort; break;
    case E::UsernameAlreadyExisted: text = TranslationManager::uiErrorUsernameExisted; break;
    default: break;
  }
  if (MmoAnswerDialog::Check(code, text)) onRegisterSuccess.Invoke();
  else onRegisterFail.Invoke();
}

}  // namespace Varkendel::MMO
