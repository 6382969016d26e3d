#pragma once

#include <any>
#include <cstdint>
#include <utility>

#include "base/utils/DevExtUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "ui/kit/UiPanelBase.h"

namespace Varkendel {

class UISelectionManager;

// The untyped face of a list row or detail view, through which a manager selects it.
class IUISelectionEntry {
 public:
  virtual ~IUISelectionEntry() = default;
  virtual bool IsSelected() const = 0;
  virtual void ForceUpdate() = 0;
  // Stores the record when `data` holds one of the entry's type; anything else is ignored.
  virtual void SetData(const std::any& data) = 0;
  // A copy of the record (for reference records, the pointer to it).
  virtual std::any GetData() const = 0;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
};

// Plays the interface click after a click went through a manager.
void PlaySelectionClickSound();

// A row or detail view that shows one record. Setting the record recomputes and redraws it; while
// active it redraws every `updateUIRepeatRate` seconds of game time without recomputing.
template <class T>
class UISelectionEntry : public UiPanelBase, public IUISelectionEntry {
 public:
  Engine::Ref<Engine::GameObject> objectSelected;  // marker, active exactly while selected
  Engine::Ref<UISelectionManager> selectionManager;
  float updateUIRepeatRate = 0.5f;
  float updateCountDown = 0;

  UISelectionEntry() { this->SkipFrameHooks(kFixedUpdateHook | kLateUpdateHook); }

  const T& Data() const { return data_; }
  // Stores the record, then recomputes and redraws.
  void SetData(T value) {
    data_ = std::move(value);
    ForceUpdate();
  }
  void SetData(const std::any& data) final {
    if (const T* value = std::any_cast<T>(&data)) SetData(T(*value));
  }
  std::any GetData() const final { return data_; }

  bool IsSelected() const final { return isSelected_; }
  // Recomputes, redraws, then runs the "UpdateData" hook.
  void ForceUpdate() final {
    UpdateData();
    UpdateUi();
    DevExtUtils::InvokeInstanceDevExtMethods(this, "UpdateData");
  }
  void Select() final { SetSelected(true); }
  void Deselect() final { SetSelected(false); }
  // The click handler: changes the selection through the manager, then clicks; nothing at all
  // without a manager.
  void OnClickSelect();

  // The manager is not authored: the one that adds the entry sets it.
  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("objectSelected", objectSelected);
    v("updateUIRepeatRate", updateUIRepeatRate);
  }

  virtual void UpdateUi() {}
  virtual void UpdateData() = 0;

 protected:
  void Awake() override {
    SetSelected(false);
    updateCountDown = 0;
  }
  void OnEnable() override { UpdateUi(); }
  void Update() override {
    updateCountDown -= Engine::Time::DeltaTime();
    if (updateCountDown > 0) return;
    updateCountDown = updateUIRepeatRate;
    UpdateUi();
    DevExtUtils::InvokeInstanceDevExtMethods(this, "UpdateUI");
  }
  // A full period passes after reactivation before the next periodic redraw.
  void OnDisable() override { updateCountDown = updateUIRepeatRate; }
  // An entry's frame work is its periodic redraw; the world skips these hooks.
  void FixedUpdate() final {}
  void LateUpdate() final {}

  void SetSelected(bool value) {
    isSelected_ = value;
    if (Engine::GameObject* marker = objectSelected.Get()) marker->SetActive(value);
  }

  T data_{};

 private:
  bool isSelected_ = false;
};

}  // namespace Varkendel

#include "ui/kit/UISelectionManager.h"

template <class T>
void Varkendel::UISelectionEntry<T>::OnClickSelect() {
  UISelectionManager* manager = selectionManager.Get();
  if (!manager || manager->IsDestroyed()) return;
  if (manager->selectionMode == UISelectionMode::Toggle) {
    if (!IsSelected()) manager->Select(this);
  } else if (IsSelected()) {
    manager->Deselect(this);
  } else {
    manager->Select(this);
  }
  PlaySelectionClickSound();
}
