#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class Button;
}

namespace Varkendel {

class TextWrapper;

// The shared message dialog: a description and up to four buttons (okay, yes, no, cancel). Every
// button runs its callback when one is set and closes the dialog. A shown okay or yes button takes
// the focus for controller navigation, yes last. It has no title text. Unset references are taken
// from the children "Window/Description", "Window/Okay", "Window/Yes", "Window/No" and
// "Window/Cancel" when it is created.
class MessageDialog : public GameAssets::Scripts::Interface::ScreenBase {
 public:
  using Callback = std::function<void()>;

  Engine::Ref<TextWrapper> uiTextDescription;
  Engine::Ref<Engine::Button> buttonOkay;
  Engine::Ref<Engine::Button> buttonYes;
  Engine::Ref<Engine::Button> buttonNo;
  Engine::Ref<Engine::Button> buttonCancel;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("uiTextDescription", uiTextDescription);
    v("buttonOkay", buttonOkay);
    v("buttonYes", buttonYes);
    v("buttonNo", buttonNo);
    v("buttonCancel", buttonCancel);
  }

  void SetDescription(const std::string& value);
  void ShowButtonOkay(bool show);
  void ShowButtonYes(bool show);
  void ShowButtonNo(bool show);
  void ShowButtonCancel(bool show);

  // The title is passed on by callers but not shown. Callbacks not given replace earlier ones too.
  void Show(const std::string& title, const std::string& description, bool showButtonOkay, bool showButtonYes,
            bool showButtonNo, bool showButtonCancel, Callback onClickOkay = nullptr, Callback onClickYes = nullptr,
            Callback onClickNo = nullptr, Callback onClickCancel = nullptr);
  using ScreenBase::Show;

  void OnClickOkay() { Answer(onClickOkay_); }
  void OnClickYes() { Answer(onClickYes_); }
  void OnClickNo() { Answer(onClickNo_); }
  void OnClickCancel() { Answer(onClickCancel_); }

 protected:
  void Awake() override;
  void OnEnable() override { Activate(); }

 private:
  struct Wiring {
    Engine::Ref<Engine::Button> button;
    Engine::Event<>::Handle handle = 0;
  };
  // The activation step: each button's handler, attached once.
  void Activate();
  void Wire(Wiring& wiring, Engine::Button* button, void (MessageDialog::*handler)());
  void Answer(const Callback& callback);

  Callback onClickOkay_, onClickYes_, onClickNo_, onClickCancel_;
  Wiring okay_, yes_, no_, cancel_;
  uint64_t shows_ = 0;  // counts openings, so a callback that reopens the dialog keeps it open
};

}  // namespace Varkendel
