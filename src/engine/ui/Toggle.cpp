/*
 * Holds an on/off value that clicks, submits and code change through Apply, which consults the
 * group before storing and informs it afterwards. The group calls back into SetIsOn on its other
 * toggles, so one change can run Apply on several of them.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->SetCanvasAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::Apply(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* group = group_.Get();
  // The group keeps its last toggle on unless it allows none.
  if (!on && group && group->Enabled() && !group->allowSwitchOff && IsActiveAndEnabled()) {
    bool othersOn = false;
    // This toggle still counts as on here, so it has to be left out of the search.
    for (Toggle* t : group->ActiveToggles()) othersOn = othersOn || t != this;
    if (!othersOn) return;
  }
  // Must be stored before the group is told: the other toggles may go off only because
  // ActiveToggles already finds this one on. Their events therefore come before this toggle's own,
  // and are raised even when this change is silent.
  isOn_ = on;
  ShowGraphic();
  if (on && group && group->Enabled()) group->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(isOn_);
}

ToggleGroup* Toggle::Group() const { return group_.Get(); }

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = group;
  if (group) {
    group->Register(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace Engine
