#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Varkendel {

class IUISelectionEntry;

#define UI_SELECTION_MODE_VALUES(X) X(SelectSingle, 0) X(Toggle, 1) X(SelectMultiple, 2)
enum class UISelectionMode : int32_t { UI_SELECTION_MODE_VALUES(ENGINE_ENUM_VALUE) };

}  // namespace Varkendel

ENGINE_ENUM_NAMES(Varkendel::UISelectionMode, UI_SELECTION_MODE_VALUES);
#undef UI_SELECTION_MODE_VALUES

namespace Varkendel {

// The untyped manager an entry reaches when it is clicked.
class UISelectionManager : public Engine::Behaviour {
 public:
  UISelectionMode selectionMode = UISelectionMode::SelectSingle;

  // The entries and the selection are gathered at run time.
  template <class V>
  void Fields(V& v) {
    v("selectionMode", selectionMode);
  }

  // An entry of another type than the manager's is a fault and throws std::bad_cast.
  virtual void Select(IUISelectionEntry* ui) = 0;
  virtual void Deselect(IUISelectionEntry* ui) = 0;
  virtual void DeselectAll() = 0;
  virtual void DeselectSelectedUI() = 0;
};

// The manager of one list: its entries in the order added, the selected one and the events a
// window listens to. TUI is a UISelectionEntry<TData>.
template <class TData, class TUI>
class UISelectionManagerT : public UISelectionManager {
 public:
  // Raised with the entry before and after the other entries are deselected, and with the entry
  // before and after it is deselected; the data events carry the entry's record.
  Engine::Event<TUI*> eventOnSelect, eventOnSelected, eventOnDeselect, eventOnDeselected;
  Engine::Event<const TData&> eventOnDataSelect, eventOnDataSelected, eventOnDataDeselect, eventOnDataDeselected;

  TUI* SelectedUI() const { return selectedUI_.Get(); }
  int32_t Count() const { return static_cast<int32_t>(uis_.size()); }
  TUI* Get(int32_t index) const {
    return index >= 0 && index < Count() ? uis_[static_cast<size_t>(index)].Get() : nullptr;
  }

  // The first entry added in Toggle mode is selected with its events; others start deselected.
  void Add(TUI* ui) {
    if (!ui || ui->IsDestroyed()) return;
    ui->selectionManager = this;
    if (uis_.empty() && selectionMode == UISelectionMode::Toggle) {
      Select(static_cast<IUISelectionEntry*>(ui));
    } else {
      ui->Deselect();
    }
    uis_.emplace_back(ui);
  }
  // Forgets the entries without touching their flags; no event.
  void Clear() {
    uis_.clear();
    selectedUI_ = nullptr;
  }

  void Select(IUISelectionEntry* entry) override {
    if (!entry) return;
    TUI* ui = Cast(entry);
    ui->Select();
    eventOnSelect.Invoke(ui);
    eventOnDataSelect.Invoke(ui->Data());
    selectedUI_ = ui;
    if (selectionMode != UISelectionMode::SelectMultiple) {
      for (auto& other : uis_)
        if (TUI* o = other.Get(); o && o != ui) o->Deselect();
    }
    eventOnSelected.Invoke(ui);
    eventOnDataSelected.Invoke(ui->Data());
  }
  void Deselect(IUISelectionEntry* entry) override {
    if (!entry) return;
    TUI* ui = Cast(entry);
    eventOnDeselect.Invoke(ui);
    eventOnDataDeselect.Invoke(ui->Data());
    selectedUI_ = nullptr;
    ui->Deselect();
    eventOnDeselected.Invoke(ui);
    eventOnDataDeselected.Invoke(ui->Data());
  }
  // Deselects every entry silently.
  void DeselectAll() override {
    selectedUI_ = nullptr;
    for (auto& ui : uis_)
      if (TUI* u = ui.Get()) u->Deselect();
  }
  void DeselectSelectedUI() override {
    if (TUI* ui = selectedUI_.Get()) Deselect(static_cast<IUISelectionEntry*>(ui));
  }

 private:
  static TUI* Cast(IUISelectionEntry* entry) {
    auto* ui = dynamic_cast<TUI*>(entry);
    if (!ui) throw std::bad_cast();
    return ui;
  }

  std::vector<Engine::Ref<TUI>> uis_;
  Engine::Ref<TUI> selectedUI_;
};

}  // namespace Varkendel
