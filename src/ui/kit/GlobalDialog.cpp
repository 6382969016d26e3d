/*
 * Gives a world one shared place to open message, input, password and disconnect dialogs. Awake
 * claims that place and binds the dialogs, and the Show methods forward to whichever dialog fits,
 * logging a warning when it is missing. A disconnect is first translated into a dialog reason and
 * then shown as an ordinary message.
 */
#include "ui/kit/GlobalDialog.h"

#include <utility>

#include "base/text/TranslationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Avatar::UI::Scenes {
namespace {

using Interface::ChildBinding;
using Interface::TranslationManager;

const Engine::Logger kLog("GlobalDialog");

}  // namespace

void GlobalDialog::Awake() {
  // A second instance destroys its whole object and returns before binding anything, so the first
  // one stays in charge.
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  // Only an object without a parent is marked to outlast scene loads.
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(messageDialog, self, "MessageDialog");
  ChildBinding::Bind(inputDialog, self, "InputDialog");
  ChildBinding::Bind(passwordDialog, self, "PinDialog");
  // Has to follow both bindings: without a password dialog of its own, the input dialog serves for
  // passwords too.
  if (!passwordDialog) passwordDialog = inputDialog;
}

void GlobalDialog::OnDestroy() { GetWorld().UnregisterSingle(this); }

// The callbacks are moved into the dialog. When there is no dialog they are dropped without being
// run, so a caller waiting for an answer gets none; the input and password methods below behave
// the same way.
void GlobalDialog::ShowMessageDialog(const std::string& title, const std::string& description, bool showButtonOkay,
                                     bool showButtonYes, bool showButtonNo, bool showButtonCancel,
                                     MessageCallback onClickOkay, MessageCallback onClickYes, MessageCallback onClickNo,
                                     MessageCallback onClickCancel) {
  Varkendel::MessageDialog* dialog = messageDialog.Get();
  if (!dialog) {
    kLog.Warning("No message dialog to show \"" + description + "\"");
    return;
  }
  dialog->Show(title, description, showButtonOkay, showButtonYes, showButtonNo, showButtonCancel,
               std::move(onClickOkay), std::move(onClickYes), std::move(onClickNo), std::move(onClickCancel));
}

void GlobalDialog::ShowInputDialog(const std::string& title, const std::string& description,
                                   Varkendel::InputDialog::TextCallback onConfirmText, const std::string& defaultText,
                                   Engine::InputContentType contentType, int32_t characterLimit) {
  if (Varkendel::InputDialog* dialog = inputDialog.Get())
    dialog->Show(title, description, std::move(onConfirmText), defaultText, contentType, characterLimit);
  else kLog.Warning("No input dialog to ask \"" + description + "\"");
}

// The whole-number form. The limits are optional and are passed on as given, without being
// compared with each other or with the default amount here.
void GlobalDialog::ShowInputDialog(const std::string& title, const std::string& description,
                                   Varkendel::InputDialog::IntegerCallback onConfirmInteger,
                                   std::optional<int32_t> minAmount, std::optional<int32_t> maxAmount,
                                   int32_t defaultAmount) {
  if (Varkendel::InputDialog* dialog = inputDialog.Get())
    dialog->Show(title, description, std::move(onConfirmInteger), minAmount, maxAmount, defaultAmount);
  else kLog.Warning("No input dialog to ask \"" + description + "\"");
}

void GlobalDialog::ShowInputDialog(const std::string& title, const std::string& description,
                                   Varkendel::InputDialog::DecimalCallback onConfirmDecimal,
                                   std::optional<float> minAmount, std::optional<float> maxAmount,
                                   float defaultAmount) {
  if (Varkendel::InputDialog* dialog = inputDialog.Get())
    dialog->Show(title, description, std::move(onConfirmDecimal), minAmount, maxAmount, defaultAmount);
  else kLog.Warning("No input dialog to ask \"" + description + "\"");
}

// May open the same dialog as ShowInputDialog, when Awake fell back to it.
void GlobalDialog::ShowPasswordDialog(const std::string& title, const std::string& description,
                                      Varkendel::InputDialog::TextCallback onConfirmText,
                                      const std::string& defaultText, Engine::InputContentType contentType,
                                      int32_t characterLimit) {
  if (Varkendel::InputDialog* dialog = passwordDialog.Get())
    dialog->Show(title, description, std::move(onConfirmText), defaultText, contentType, characterLimit);
  else kLog.Warning("No password dialog to ask \"" + description + "\"");
}

// Shows nothing when DialogReasonOf gives none, as for a disconnect this side asked for. A
// networking ReadyTimeout, for example, becomes the dialog's DisconnectPeerCalled and shows the
// kicked-from-server text.
void GlobalDialog::ShowDisconnectDialog(const Engine::DisconnectInfo& disconnectInfo) {
  if (const std::optional<DisconnectDialogReason> reason = DialogReasonOf(disconnectInfo.reason))
    ShowDisconnectDialog(*reason);
}

// Shows only the Okay button and passes no callbacks. The texts are read from TranslationManager
// at each call, so they are the ones it holds at that moment.
void GlobalDialog::ShowDisconnectDialog(DisconnectDialogReason reason) {
  ShowMessageDialog(TranslationManager::uiLabelDisconnected, DisconnectText(reason), true, false, false, false);
}

// Each dialog may be missing and is then counted as not visible. If the password dialog is really
// the input dialog, it is merely asked twice.
bool GlobalDialog::IsAnyDialogVisible() const {
  const Varkendel::MessageDialog* message = messageDialog.Get();
  const Varkendel::InputDialog* input = inputDialog.Get();
  const Varkendel::InputDialog* password = passwordDialog.Get();
  return (message && message->IsVisible()) || (input && input->IsVisible()) || (password && password->IsVisible());
}

}  // namespace GameAssets::Scripts::Avatar::UI::Scenes
