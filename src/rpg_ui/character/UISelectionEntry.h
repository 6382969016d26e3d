#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "rpg_ui/character/UiPanelBase.h"

namespace Varkendel {

class UISelectionManager;

// The untyped face of a list row or detail view, through which a manager selects it.
class IUISelectionEntry {
 public:
  virtual ~IUISelectionEntry() = default;
  virtual bool IsSelected() const = 0;
  virtual void ForceUpdate() = 0;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
};

// A row or detail view that shows one record and redraws itself whenever the record is set.
template <class T>
class UISelectionEntry : public UiPanelBase, public IUISelectionEntry {
 public:
  Engine::Ref<Engine::GameObject> objectSelected;  // marker, active exactly while selected
  Engine::Ref<UISelectionManager> selectionManager;

  const T& Data() const { return data_; }
  // Stores the record, then recomputes and redraws.
  void SetData(T value) {
    data_ = std::move(value);
    ForceUpdate();
  }

  bool IsSelected() const final { return isSelected_; }
  void ForceUpdate() final {
    UpdateData();
    UpdateUi();
  }
  void Select() final { SetSelected(true); }
  void Deselect() final { SetSelected(false); }
  // The click handler: toggles the selection through the manager; nothing without one.
  void OnClickSelect();

  // The manager is not authored: the one that adds the entry sets it.
  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("objectSelected", objectSelected);
  }

  virtual void UpdateUi() {}
  virtual void UpdateData() = 0;

 protected:
  void Awake() override { SetSelected(false); }

  void SetSelected(bool value) {
    isSelected_ = value;
    if (Engine::GameObject* marker = objectSelected.Get()) marker->SetActive(value);
  }

  T data_{};

 private:
  bool isSelected_ = false;
};

}  // namespace Varkendel

#include "rpg_ui/character/UISelectionManager.h"

template <class T>
void Varkendel::UISelectionEntry<T>::OnClickSelect() {
  UISelectionManager* manager = selectionManager.Get();
  if (!manager) return;
  if (manager->selectionMode == UISelectionMode::Toggle) {
    if (!IsSelected()) manager->Select(this);
  } else if (IsSelected()) {
    manager->Deselect(this);
  } else {
    manager->Select(this);
  }
}
