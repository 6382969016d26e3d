#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace Varkendel {

// The detail view of a social window's list: selecting an entry gives the view the list's
// manager and the entry's record and shows it; deselecting hides it (its close handler held off
// meanwhile, so the hide does not deselect again); closing the view itself deselects.
template <class TUI, class Manager>
class SocialDetailDialog {
 public:
  // Attaching again first undoes the previous attachment.
  void Attach(Manager& manager, TUI* dialog) {
    Detach();
    manager_ = &manager;
    dialog_ = dialog;
    selectHandle_ = manager.eventOnSelect.Add([this](TUI* entry) { OnSelect(entry); });
    deselectHandle_ = manager.eventOnDeselect.Add([this](TUI*) { OnDeselect(); });
    AddCloseHandler();
  }
  void Detach() {
    if (Manager* manager = manager_.Get()) {
      manager->eventOnSelect.Remove(selectHandle_);
      manager->eventOnDeselect.Remove(deselectHandle_);
    }
    RemoveCloseHandler();
    selectHandle_ = deselectHandle_ = 0;
    manager_ = nullptr;
    dialog_ = nullptr;
  }

 private:
  void OnSelect(TUI* entry) {
    TUI* dialog = dialog_.Get();
    if (!dialog || !entry) return;
    dialog->selectionManager = manager_.Get();
    dialog->SetData(entry->Data());
    dialog->Show();
  }
  void OnDeselect() {
    TUI* dialog = dialog_.Get();
    if (!dialog) return;
    RemoveCloseHandler();
    dialog->Hide();
    AddCloseHandler();
  }
  void AddCloseHandler() {
    if (TUI* dialog = dialog_.Get())
      closeHandle_ = dialog->OnCloseCallback.Add([manager = manager_] {
        if (Manager* m = manager.Get()) m->DeselectSelectedUI();
      });
  }
  void RemoveCloseHandler() {
    if (TUI* dialog = dialog_.Get()) dialog->OnCloseCallback.Remove(closeHandle_);
    closeHandle_ = 0;
  }

  Engine::Ref<Manager> manager_;
  Engine::Ref<TUI> dialog_;
  uint64_t selectHandle_ = 0, deselectHandle_ = 0, closeHandle_ = 0;
};

}  // namespace Varkendel
