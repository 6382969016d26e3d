#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/net/NetTypes.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/ScreenBase.h"
#include "ui/kit/InputFieldWrapper.h"

namespace Varkendel::MMO {

// The login window. The user name may be remembered in the preference store (under
// `keyUsername`, when either toggle is on); no password is ever stored: the only value written
// under `keyPassword` is the empty text. The password field is masked. While a login waits the
// fields take no input and a second click does nothing.
class UIMmoLogin : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  Engine::Ref<InputFieldWrapper> textUsername;         // optional
  Engine::Ref<InputFieldWrapper> textPassword;         // optional
  Engine::Ref<Engine::Toggle> toggleRememberUsername;  // optional
  Engine::Ref<Engine::Toggle> toggleAutoLogin;         // optional
  std::string keyUsername = "_USERNAME_";
  std::string keyPassword = "_PASSWORD_";
  Engine::Event<> onLoginSuccess;
  Engine::Event<> onLoginFail;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("textUsername", textUsername);
    v("textPassword", textPassword);
    v("toggleRememberUsername", toggleRememberUsername);
    v("toggleAutoLogin", toggleAutoLogin);
    v("keyUsername", keyUsername);
    v("keyPassword", keyPassword);
  }

  bool LoggingIn() const { return logginIn_; }
  void SetLoggingIn(bool value);
  std::string Username() const;
  void SetUsername(const std::string& value);
  std::string Password() const;
  void SetPassword(const std::string& value);

  void OnClickLogin();

 protected:
  // Unset references are taken from the children "Window/Username", "Window/Password",
  // "Window/RememberUsername" and "Window/AutoLogin".
  void Awake() override;
  // Before the first frame: the remembered user name, when there is one.
  void Start() override;

 private:
  void OnLoginAnswer(Engine::AckResponseCode code, uint8_t error);
  void WritePreference(const std::string& key, const std::string& value);
  bool logginIn_ = false;
};

}  // namespace Varkendel::MMO
