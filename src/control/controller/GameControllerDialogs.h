#pragma once

#include "control/controller/IControllerDialogs.h"

namespace Engine {
class World;
}

namespace Varkendel {

// The controller's screens in the game: the shared dialog service blocks the controller while a
// dialog is open and asks for PINs, the overlay screen fades, and the interface answers whether
// the pointer is over it. Each does nothing (or answers no) while its screen is missing.
class GameControllerDialogs : public IControllerDialogs {
 public:
  explicit GameControllerDialogs(Engine::World& world) : world_(world) {}
  bool IsBlockController() const override;
  bool IsPointerOverUi() const override;
  bool IsFocusInputField() const override;
  void FadeOut() override;
  void ShowPinDialog(PinPurpose purpose, int32_t characterLimit, PinCallback onConfirm) override;

 private:
  Engine::World& world_;
};

}  // namespace Varkendel
