#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/net/NetTypes.h"
#include "ui/framework/ScreenBase.h"
#include "ui/kit/InputFieldWrapper.h"

namespace Varkendel::MMO {

// The register window: a user name and a password typed twice (both password fields masked); the
// central server checks the lengths. While a request waits the fields take no input and a second
// click does nothing.
class UIMmoRegister : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  Engine::Ref<InputFieldWrapper> textUsername;         // optional
  Engine::Ref<InputFieldWrapper> textPassword;         // optional
  Engine::Ref<InputFieldWrapper> textConfirmPassword;  // optional
  Engine::Event<> onRegisterSuccess;
  Engine::Event<> onRegisterFail;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("textUsername", textUsername);
    v("textPassword", textPassword);
    v("textConfirmPassword", textConfirmPassword);
  }

  bool Registering() const { return registering_; }
  void SetRegistering(bool value);
  std::string Username() const;
  std::string Password() const;
  std::string ConfirmPassword() const;
  // The password is not empty and, when there is a confirmation field, equals it exactly.
  bool ValidatePassword() const;

  void OnClickRegister();

 protected:
  // Unset references are taken from the children "Window/Username", "Window/Password" and
  // "Window/ConfirmPassword".
  void Awake() override;

 private:
  void OnRegisterAnswer(Engine::AckResponseCode code, uint8_t error);
  bool registering_ = false;
};

}  // namespace Varkendel::MMO
