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

// The untyped manager of one list, through which entries and windows select without knowing
// the record type.
class UISelectionManager : public Engine::Behaviour {
 public:
  UISelectionMode selectionMode = UISelectionMode::SelectSingle;

  // The entries and the selection are gathered at run time.
  template <class V>
  void Fields(V& v) {
    v("selectionMode", selectionMode);
  }

  virtual IUISelectionEntry* GetSelectedUI() const = 0;
  // An index out of range does nothing.
  virtual void Select(int32_t index) = 0;
  virtual void Deselect(int32_t index) = 0;
  // An entry of another type than the manager's is a fault and throws std::bad_cast.
  virtual void Select(IUISelectionEntry* ui) = 0;
  virtual void Deselect(IUISelectionEntry* ui) = 0;
  virtual void DeselectAll() = 0;
  virtual void DeselectSelectedUI() = 0;
  // False for an entry of another type.
  virtual bool Contains(const IUISelectionEntry* ui) const = 0;
};

// The manager of one list: its entries in the order added, the selected one and the events a
// window listens to. TUI is a UISelectionEntry<TData>; the event types are the list's own
// one-argument events.
template <class TData, class TUI, class TDataEvent = Engine::Event<const TData&>, class TUIEvent = Engine::Event<TUI*>>
class UISelectionManagerT : public UISelectionManager {
 public:
  // Raised with the entry before and after the other entries are deselected, and with the entry
  // before and after it is deselected; the data events carry the entry's record.
  TUIEvent eventOnSelect, eventOnSelected, eventOnDeselect, eventOnDeselected;
  TDataEvent eventOnDataSelect, eventOnDataSelected, eventOnDataDeselect, eventOnDataDeselected;

  TUI* SelectedUI() const { return selectedUI_.Get(); }
  IUISelectionEntry* GetSelectedUI() const override { return SelectedUI(); }
  int32_t Count() const { return static_cast<int32_t>(uis_.size()); }
  TUI* Get(int32_t index) const {
    return index >= 0 && index < Count() ? uis_[static_cast<size_t>(index)].Get() : nullptr;
  }
  int32_t IndexOf(const TUI* ui) const {
    for (size_t i = 0; i < uis_.size(); ++i)
      if (uis_[i].Get() == ui) return static_cast<int32_t>(i);
    return -1;
  }
  bool Contains(const IUISelectionEntry* entry) const override {
    const auto* ui = dynamic_cast<const TUI*>(entry);
    return ui && IndexOf(ui) >= 0;
  }
  // Removes the first occurrence; the entry keeps its flag and the selection stays.
  bool Remove(const TUI* ui) {
    const int32_t index = IndexOf(ui);
    if (index < 0) return false;
    uis_.erase(uis_.begin() + index);
    return true;
  }
  // The selected entries in list order.
  std::vector<TUI*> GetSelectedUIs() const {
    std::vector<TUI*> selected;
    for (const auto& ui : uis_)
      if (TUI* u = ui.Get(); u && u->IsSelected()) selected.push_back(u);
    return selected;
  }

  // The first entry added in Toggle mode is selected with its events; others start deselected.
  // An entry added twice is listed twice.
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

  void Select(int32_t index) override {
    if (TUI* ui = Get(index)) Select(static_cast<IUISelectionEntry*>(ui));
  }
  void Deselect(int32_t index) override {
    if (TUI* ui = Get(index)) Deselect(static_cast<IUISelectionEntry*>(ui));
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
    if (TUI* ui = selectedUI_.Get(); ui && !ui->IsDestroyed()) Deselect(static_cast<IUISelectionEntry*>(ui));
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
