#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Varkendel {

// The screens the player's controller reaches beside the gameplay HUD: whether a shared dialog
// blocks the controller, whether the pointer is over the interface, the overlay's fade and the
// shared PIN dialog. The game answers through the shared dialog service and the overlay screen
// (GameControllerDialogs); a world may register another as its single.
class IControllerDialogs {
 public:
  using PinCallback = std::function<void(const std::string&)>;
  // Setting a building's PIN, or entering it to open a locked door or storage.
  enum class PinPurpose { SetPassword, EnterPassword };
  virtual ~IControllerDialogs() = default;
  virtual bool IsBlockController() const = 0;
  virtual bool IsPointerOverUi() const = 0;
  virtual bool IsFocusInputField() const = 0;
  virtual void FadeOut() = 0;
  // Asks for a PIN of at most `characterLimit` characters; `onConfirm` gets the entered text.
  virtual void ShowPinDialog(PinPurpose purpose, int32_t characterLimit, PinCallback onConfirm) = 0;
};

}  // namespace Varkendel
