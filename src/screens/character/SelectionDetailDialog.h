#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

class ICharacterData;

namespace Varkendel {

// The detail dialog of a character list panel. While attached, selecting an entry sets the
// dialog up with the entry's record and the panel's character and shows it; deselecting hides
// it without deselecting again; closing the dialog deselects the selected entry.
template <class TUI, class Manager>
class SelectionDetailDialog {
 public:
  // `character` reads the panel's shown character when an entry is selected. Attaching again
  // first undoes the previous attachment, so no handler is ever added twice.
  void Attach(Manager& manager, TUI* dialog, std::function<const ICharacterData*()> character) {
    Detach(manager);
    character_ = std::move(character);
    selectHandle_ = manager.eventOnSelect.Add([this](TUI* entry) { OnSelect(entry); });
    deselectHandle_ = manager.eventOnDeselect.Add([this](TUI*) { OnDeselect(); });
    dialog_ = dialog;
    manager_ = &manager;
    if (dialog) closeHandle_ = dialog->OnCloseCallback.Add(CloseHandler());
  }
  // Removes the handlers; the selected entry is deselected (closing the dialog).
  void Detach(Manager& manager) {
    manager.eventOnSelect.Remove(selectHandle_);
    manager.eventOnDeselect.Remove(deselectHandle_);
    selectHandle_ = deselectHandle_ = 0;
    if (TUI* dialog = dialog_.Get()) dialog->OnCloseCallback.Remove(closeHandle_);
    closeHandle_ = 0;
    dialog_ = nullptr;
    manager_ = nullptr;
  }

 private:
  // Closing the dialog deselects, while the manager still exists.
  std::function<void()> CloseHandler() const {
    Engine::Ref<Manager> manager = manager_.Get();
    return [manager] {
      if (Manager* m = manager.Get()) m->DeselectSelectedUI();
    };
  }

  void OnSelect(TUI* entry) {
    TUI* dialog = dialog_.Get();
    Manager* manager = manager_.Get();
    if (!dialog || !entry || !manager) return;
    dialog->selectionManager = manager;
    dialog->Setup(entry->Data(), character_ ? character_() : nullptr, entry->IndexOfData());
    dialog->Show();
  }
  void OnDeselect() {
    TUI* dialog = dialog_.Get();
    if (!dialog || !manager_.Get()) return;
    if (closeHandle_) dialog->OnCloseCallback.Remove(closeHandle_);
    dialog->Hide();
    closeHandle_ = dialog->OnCloseCallback.Add(CloseHandler());
  }

  std::function<const ICharacterData*()> character_;
  Engine::Ref<TUI> dialog_;
  Engine::Ref<Manager> manager_;
  uint64_t selectHandle_ = 0, deselectHandle_ = 0, closeHandle_ = 0;
};

}  // namespace Varkendel
