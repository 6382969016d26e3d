#pragma once

#include "ui/kit/UiPanelBase.h"

namespace Varkendel {

// The base of the social windows' small dialogs: their parts are bound once, at the first of
// Awake or a Show before the dialog was ever active.
class UISocialDialog : public UiPanelBase {
 public:
  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
  }

 protected:
  void Awake() override {
    UiPanelBase::Awake();
    EnsureBound();
  }
  void EnsureBound() {
    if (bound_) return;
    bound_ = true;
    BindParts();
  }
  virtual void BindParts() = 0;

 private:
  bool bound_ = false;
};

}  // namespace Varkendel
