#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "screens/social/UISocialDialog.h"

namespace Varkendel {

// The two small party dialogs that set the share flags: shown with the flags to start from,
// their confirm button sends the toggles' states (off for a missing toggle) and hides.
// Left unset: the toggles "ShareExp" and "ShareItem"; the buttons "Confirm" and "Close".
class UIPartyShareDialog : public UISocialDialog {
 public:
  Engine::Ref<Engine::Toggle> toggleShareExp;
  Engine::Ref<Engine::Toggle> toggleShareItem;

  template <class V>
  void Fields(V& v) {
    UISocialDialog::Fields(v);
    v("toggleShareExp", toggleShareExp);
    v("toggleShareItem", toggleShareItem);
  }

  void Show(bool shareExp, bool shareItem);
  using UISocialDialog::Show;
  bool ShareExp() const;
  bool ShareItem() const;

 protected:
  void BindParts() override;
  // The confirm button's request.
  virtual void Send(bool shareExp, bool shareItem) = 0;
  void Confirm();
};

// Creates a party with the chosen flags.
class UIPartyCreate : public UIPartyShareDialog {
 public:
  template <class V>
  void Fields(V& v) {
    UIPartyShareDialog::Fields(v);
  }
  void OnClickCreate() { Confirm(); }

 protected:
  void Send(bool shareExp, bool shareItem) override;
};

// Changes the leader's party's flags.
class UIPartySetting : public UIPartyShareDialog {
 public:
  template <class V>
  void Fields(V& v) {
    UIPartyShareDialog::Fields(v);
  }
  void OnClickSetting() { Confirm(); }

 protected:
  void Send(bool shareExp, bool shareItem) override;
};

}  // namespace Varkendel
