/*
 * Implements what the bank windows share, leaving the source and target of the gold to the derived
 * class. Awake finds the views and wires the buttons, and Update rewrites the amount from
 * GetAmount every frame. A click goes through AskAmount to the shared dialog, whose answer comes
 * back later to OnDepositConfirm or OnWithdrawConfirm.
 */
#include "screens/shop/UIBaseBank.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/shop/ShopTexts.h"
#include "ui/framework/ChildBinding.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

namespace {

const Engine::Logger kLog("UIBaseBank");

using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;

// Serves both buttons: the confirm step comes in as a member pointer, and calling a virtual method
// through it reaches the derived bank's override.
void AskAmount(UIBaseBank& bank, const std::string& title, const std::string& description,
               void (UIBaseBank::*confirm)(int32_t)) {
  GlobalDialog* dialog = GlobalDialog::Instance();
  if (!dialog) {
    kLog.Warning("Cannot ask for the amount of gold: there is no dialog service");
    return;
  }
  dialog->ShowInputDialog(
      title, description,
      InputDialog::IntegerCallback([self = Engine::Ref<UIBaseBank>(&bank), confirm](int32_t amount) {
        // The answer may come after the bank window is gone, so the Ref is looked up at that
        // moment and a late answer is dropped.
        if (UIBaseBank* b = self.Get()) (b->*confirm)(amount);
      }),
      std::optional<int32_t>(0), std::nullopt, 0);
}

}  // namespace

void UIBaseBank::Awake() {
  using GameAssets::Scripts::Interface::ChildBinding;
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(uiTextAmount, self, "Window/Amount");
  ChildBinding::Bind(buttonDeposit, self, "Window/Deposit");
  ChildBinding::Bind(buttonWithdraw, self, "Window/Withdraw");
  // Listeners are added after binding, so buttons found among the children are wired as well as
  // authored ones.
  if (Engine::Button* deposit = buttonDeposit.Get()) deposit->onClick.Add([this] { OnClickDeposit(); });
  if (Engine::Button* withdraw = buttonWithdraw.Get()) withdraw->onClick.Add([this] { OnClickWithdraw(); });
  ScreenBase::Awake();
}

void UIBaseBank::Update() {
  if (TextWrapper* amount = uiTextAmount.Get())
    amount->SetText(UiTexts::Format(ShopTexts::kFormatGold, UiTexts::N0(GetAmount())));
}

void UIBaseBank::OnClickDeposit() {
  AskAmount(*this, ShopTexts::BankDeposit(), ShopTexts::BankDepositDescription(), &UIBaseBank::OnDepositConfirm);
}

void UIBaseBank::OnClickWithdraw() {
  AskAmount(*this, ShopTexts::BankWithdraw(), ShopTexts::BankWithdrawDescription(), &UIBaseBank::OnWithdrawConfirm);
}

// Null covers both a missing controller and a controller without a character, so callers have to
// test the result.
BasePlayerCharacterEntity* UIBaseBank::OwningCharacter() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  return controller ? controller->OwningCharacter() : nullptr;
}

}  // namespace Varkendel
