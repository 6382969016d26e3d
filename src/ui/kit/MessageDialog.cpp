/*
 * Asks one question with up to four buttons and closes once it is answered. Show wires the
 * buttons, writes the text, switches each button on or off, stores the callbacks and opens the
 * screen. Answer runs the callback it is handed and hides the dialog, unless shows_ reveals that
 * Show was called meanwhile.
 */
#include "ui/kit/MessageDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/ChildBinding.h"
#include "ui/input/IPlayerInputManager.h"
#include "ui/kit/TextWrapper.h"

namespace Varkendel {
namespace {

using GameAssets::Scripts::Interface::ChildBinding;

// Without an input manager the selection stays where it is.
void Focus(Engine::Button& button) {
  if (auto* input = GameAssets::Scripts::Input::IPlayerInputManager::Instance())
    input->SetNewSelection(&button.GetGameObject());
}

}  // namespace

void MessageDialog::Awake() {
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(uiTextDescription, self, "Window/Description");
  ChildBinding::Bind(buttonOkay, self, "Window/Okay");
  ChildBinding::Bind(buttonYes, self, "Window/Yes");
  ChildBinding::Bind(buttonNo, self, "Window/No");
  ChildBinding::Bind(buttonCancel, self, "Window/Cancel");
  ScreenBase::Awake();
}

// Removes the handler from the button that carried it before adding the new one, so repeated calls
// leave one handler per button, even after a button was exchanged. A null button is stored with
// handle 0.
void MessageDialog::Wire(Wiring& wiring, Engine::Button* button, void (MessageDialog::*handler)()) {
  if (Engine::Button* old = wiring.button.Get()) old->onClick.Remove(wiring.handle);
  wiring.button = button;
  wiring.handle = button ? button->onClick.Add([this, handler] { (this->*handler)(); }) : 0;
}

void MessageDialog::Activate() {
  Wire(okay_, buttonOkay.Get(), &MessageDialog::OnClickOkay);
  Wire(yes_, buttonYes.Get(), &MessageDialog::OnClickYes);
  Wire(no_, buttonNo.Get(), &MessageDialog::OnClickNo);
  Wire(cancel_, buttonCancel.Get(), &MessageDialog::OnClickCancel);
}

void MessageDialog::SetDescription(const std::string& value) {
  if (TextWrapper* text = uiTextDescription.Get()) text->SetText(value);
}

void MessageDialog::ShowButtonOkay(bool show) {
  Engine::Button* button = buttonOkay.Get();
  if (!button) return;
  button->GetGameObject().SetActive(show);
  if (show) Focus(*button);
}

void MessageDialog::ShowButtonYes(bool show) {
  Engine::Button* button = buttonYes.Get();
  if (!button) return;
  button->GetGameObject().SetActive(show);
  if (show) Focus(*button);
}

void MessageDialog::ShowButtonNo(bool show) {
  if (Engine::Button* button = buttonNo.Get()) button->GetGameObject().SetActive(show);
}

void MessageDialog::ShowButtonCancel(bool show) {
  if (Engine::Button* button = buttonCancel.Get()) button->GetGameObject().SetActive(show);
}

// The title is accepted but not displayed.
void MessageDialog::Show(const std::string& /*title*/, const std::string& description, bool showButtonOkay,
                         bool showButtonYes, bool showButtonNo, bool showButtonCancel, Callback onClickOkay,
                         Callback onClickYes, Callback onClickNo, Callback onClickCancel) {
  ++shows_;
  Activate();
  SetDescription(description);
  ShowButtonOkay(showButtonOkay);
  // Comes after Okay on purpose of order: with both shown, Yes requests the selection last. No and
  // Cancel do not request it.
  ShowButtonYes(showButtonYes);
  ShowButtonNo(showButtonNo);
  ShowButtonCancel(showButtonCancel);
  // All four are replaced, also by empty ones, so no callback of an earlier question remains
  // behind a button.
  onClickOkay_ = std::move(onClickOkay);
  onClickYes_ = std::move(onClickYes);
  onClickNo_ = std::move(onClickNo);
  onClickCancel_ = std::move(onClickCancel);
  ScreenBase::Show();
}

// An empty callback still counts as an answer: nothing runs and the dialog closes.
void MessageDialog::Answer(const Callback& callback) {
  const uint64_t shown = shows_;
  if (Callback run = callback) run();  // a copy: the callback may show the dialog again
  // A callback that asked again on this dialog keeps it open for that question.
  if (shows_ == shown) Hide();
}

}  // namespace Varkendel
