/*
 * Tracks toggles by reference and switches the others off when one goes on. The switching runs
 * through Toggle::SetIsOn, so listeners run in the middle of the loops here.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::Register(Toggle& toggle) {
  Ref<Toggle> r(&toggle);
  if (std::find(toggles_.begin(), toggles_.end(), r) == toggles_.end()) toggles_.push_back(r);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  const Toggle* p = &toggle;
  // Entries whose toggle is gone are swept out along with the one asked for.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == p; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // Listeners may add or remove toggles meanwhile, which would invalidate iterators into the live
  // list.
  const std::vector<Ref<Toggle>> snapshot = toggles_;
  for (const Ref<Toggle>& r : snapshot) {
    Toggle* t = r.Get();
    if (t && t != &toggle && t->IsOn()) t->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& r : toggles_)
    if (Toggle* t = r.Get(); t && t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  const bool keep = allowSwitchOff;
  // Without this, Toggle::Apply would refuse to turn off the last active toggle that is on.
  allowSwitchOff = true;
  const std::vector<Ref<Toggle>> snapshot = toggles_;
  for (const Ref<Toggle>& r : snapshot)
    if (Toggle* t = r.Get()) t->SetIsOn(false);
  allowSwitchOff = keep;
}

}  // namespace Engine
