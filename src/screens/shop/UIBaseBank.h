#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class Button;
}

namespace Varkendel {

class BasePlayerCharacterEntity;
class TextWrapper;

// A gold bank: shows the bank's amount, read again every frame, and asks for the amount to deposit
// or withdraw in the shared integer dialog (from 0, no maximum). The confirmed amount goes to the
// server unchanged; the server checks it and refuses with a game message.
//
// Unset references are taken from the children "Window/Amount", "Window/Deposit" and
// "Window/Withdraw" when it is created.
class UIBaseBank : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  Engine::Ref<TextWrapper> uiTextAmount;
  Engine::Ref<Engine::Button> buttonDeposit;
  Engine::Ref<Engine::Button> buttonWithdraw;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("uiTextAmount", uiTextAmount);
    v("buttonDeposit", buttonDeposit);
    v("buttonWithdraw", buttonWithdraw);
  }

  void OnClickDeposit();
  void OnClickWithdraw();
  virtual void OnDepositConfirm(int32_t amount) = 0;
  virtual void OnWithdrawConfirm(int32_t amount) = 0;
  virtual int32_t GetAmount() const = 0;

 protected:
  void Awake() override;
  void Update() override;
  // The player character this client controls; null before there is one.
  static BasePlayerCharacterEntity* OwningCharacter();
};

}  // namespace Varkendel
