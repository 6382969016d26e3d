/*
 * Carries a login attempt from the two text fields to the client instance and back out as
 * onLoginSuccess or onLoginFail. Awake resolves the widgets and Start fills in a remembered name.
 * OnClickLogin then checks the input and sends the request, and OnLoginAnswer ends the attempt.
 * The logginIn_ flag spans request and answer, so one attempt runs at a time.
 */
#include "screens/mmo/UIMmoLogin.h"

#include "base/text/TranslationManager.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageService.h"
#include "engine/ui/Graphic.h"
#include "mmo/client/MMOClientInstance.h"
#include "screens/mmo/MmoAnswerDialog.h"

namespace Varkendel::MMO {

namespace {

using GameAssets::Scripts::Interface::TranslationManager;

// An unset toggle counts as off, so a window without these toggles still logs in but stores no
// name.
bool IsOn(const Engine::Ref<Engine::Toggle>& toggle) { return toggle.Get() && toggle->IsOn(); }

}  // namespace

void UIMmoLogin::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(textUsername, self, "Window/Username");
  Engine::ChildBinding::Bind(textPassword, self, "Window/Password");
  Engine::ChildBinding::Bind(toggleRememberUsername, self, "Window/RememberUsername");
  Engine::ChildBinding::Bind(toggleAutoLogin, self, "Window/AutoLogin");
  if (InputFieldWrapper* password = textPassword.Get()) password->SetContentType(Engine::InputContentType::Password);
  // Runs after the binds above, since it works on the toggles they resolve. A toggle that already
  // has a graphic keeps it.
  for (Engine::Toggle* toggle : {toggleRememberUsername.Get(), toggleAutoLogin.Get()})
    if (toggle && !toggle->graphic) Engine::ChildBinding::Bind(toggle->graphic, toggle->GetGameObject(), "Mark");
  ScreenBase::Awake();
}

void UIMmoLogin::Start() {
  const std::string remembered = GetWorld().Service<Engine::StorageService>().Preferences().GetString(keyUsername, "");
  // An empty stored name leaves the field's present text alone.
  if (!remembered.empty()) SetUsername(remembered);
}

void UIMmoLogin::SetLoggingIn(bool value) {
  logginIn_ = value;
  if (InputFieldWrapper* name = textUsername.Get()) name->SetInteractable(!value);
  if (InputFieldWrapper* password = textPassword.Get()) password->SetInteractable(!value);
}

std::string UIMmoLogin::Username() const { return textUsername.Get() ? textUsername->Text() : std::string(); }
void UIMmoLogin::SetUsername(const std::string& value) {
  if (InputFieldWrapper* name = textUsername.Get()) name->SetText(value);
}
std::string UIMmoLogin::Password() const { return textPassword.Get() ? textPassword->Text() : std::string(); }
void UIMmoLogin::SetPassword(const std::string& value) {
  if (InputFieldWrapper* password = textPassword.Get()) password->SetText(value);
}

// Flushes on each call, so the value does not wait for a later flush by other code.
void UIMmoLogin::WritePreference(const std::string& key, const std::string& value) {
  Engine::PreferenceStore& preferences = GetWorld().Service<Engine::StorageService>().Preferences();
  preferences.SetString(key, value);
  preferences.Flush();
}

void UIMmoLogin::OnClickLogin() {
  if (logginIn_) return;
  // Both keys are cleared before the input is checked, so a click with an empty field also forgets
  // the name remembered earlier. The name comes back further down only if a toggle is on.
  WritePreference(keyUsername, "");
  WritePreference(keyPassword, "");
  const std::string username = Username();
  const std::string password = Password();
  if (username.empty()) {
    MmoAnswerDialog::ShowError(TranslationManager::uiErrorUsernameIsEmpty);
    return;
  }
  if (password.empty()) {
    MmoAnswerDialog::ShowError(TranslationManager::uiErrorPasswordIsEmpty);
    return;
  }
  if (IsOn(toggleRememberUsername) || IsOn(toggleAutoLogin)) WritePreference(keyUsername, username);
  MMOClientInstance* client = MMOClientInstance::Singleton();
  if (!client) return;
  // Set before the request goes out: OnLoginAnswer resets the flag, and setting it afterwards
  // could undo that reset if the answer came at once.
  SetLoggingIn(true);
  client->RequestUserLogin(
      username, password,
      [ref = Engine::Ref<UIMmoLogin>(this)](Engine::AckResponseCode code, const ResponseUserLoginMessage& answer) {
        // The Ref is looked up again when the answer arrives; if it no longer resolves to the
        // window, the answer is dropped.
        if (UIMmoLogin* self = ref.Get()) self->OnLoginAnswer(code, static_cast<uint8_t>(answer.error));
      });
}

// Unlocks the fields first, so both outcomes allow another try. Only two error values get their
// own text; with other values Check receives an empty text and the response code.
void UIMmoLogin::OnLoginAnswer(Engine::AckResponseCode code, uint8_t error) {
  SetLoggingIn(false);
  using E = ResponseUserLoginMessage::Error;
  std::string text;
  if (error == static_cast<uint8_t>(E::AlreadyLogin)) text = TranslationManager::uiErrorAlreadyLoggedIn;
  if (error == static_cast<uint8_t>(E::InvalidUsernameOrPassword))
    text = TranslationManager::uiErrorInvalidUsernameOrPassword;
  if (!MmoAnswerDialog::Check(code, text)) {
    onLoginFail.Invoke();
    return;
  }
  if (IsOn(toggleAutoLogin)) WritePreference(keyPassword, "");
  onLoginSuccess.Invoke();
}

}  // namespace Varkendel::MMO
