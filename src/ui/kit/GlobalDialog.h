#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/net/NetTypes.h"
#include "ui/kit/DisconnectDialogReason.h"
#include "ui/kit/InputDialog.h"
#include "ui/kit/MessageDialog.h"

namespace GameAssets::Scripts::Avatar::UI::Scenes {

// The one place through which windows, the player controller and the network managers ask or tell
// the player something in a modal dialog. It owns the shared message dialog and two input dialogs
// (ordinary input and passwords; the password dialog is the input dialog unless set) and forwards
// each request to one of them. One per process, kept across scene loads; a later one destroys its
// own object. Unset dialogs are taken from the children "MessageDialog", "InputDialog" and
// "PinDialog" when it is created.
class GlobalDialog : public Engine::Behaviour {
 public:
  using MessageCallback = Varkendel::MessageDialog::Callback;

  Engine::Ref<Varkendel::MessageDialog> messageDialog;
  Engine::Ref<Varkendel::InputDialog> inputDialog;
  Engine::Ref<Varkendel::InputDialog> passwordDialog;

  static GlobalDialog* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<GlobalDialog>() : nullptr;
  }

  template <class V>
  void Fields(V& v) {
    v("messageDialog", messageDialog);
    v("inputDialog", inputDialog);
    v("passwordDialog", passwordDialog);
  }

  void ShowMessageDialog(const std::string& title, const std::string& description, bool showButtonOkay,
                         bool showButtonYes, bool showButtonNo, bool showButtonCancel,
                         MessageCallback onClickOkay = nullptr, MessageCallback onClickYes = nullptr,
                         MessageCallback onClickNo = nullptr, MessageCallback onClickCancel = nullptr);
  void ShowInputDialog(const std::string& title, const std::string& description,
                       Varkendel::InputDialog::TextCallback onConfirmText, const std::string& defaultText,
                       Engine::InputContentType contentType, int32_t characterLimit);
  void ShowInputDialog(const std::string& title, const std::string& description,
                       Varkendel::InputDialog::IntegerCallback onConfirmInteger, std::optional<int32_t> minAmount,
                       std::optional<int32_t> maxAmount, int32_t defaultAmount);
  void ShowInputDialog(const std::string& title, const std::string& description,
                       Varkendel::InputDialog::DecimalCallback onConfirmDecimal, std::optional<float> minAmount,
                       std::optional<float> maxAmount, float defaultAmount);
  void ShowPasswordDialog(const std::string& title, const std::string& description,
                          Varkendel::InputDialog::TextCallback onConfirmText, const std::string& defaultText,
                          Engine::InputContentType contentType, int32_t characterLimit);
  // Tells the player why the connection was lost, with only the okay button; a disconnect this
  // side made itself opens nothing.
  void ShowDisconnectDialog(const Engine::DisconnectInfo& disconnectInfo);
  void ShowDisconnectDialog(DisconnectDialogReason reason);
  // Whether one of the three dialogs is open.
  bool IsAnyDialogVisible() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace GameAssets::Scripts::Avatar::UI::Scenes
