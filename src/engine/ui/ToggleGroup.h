#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  template <class V>
  void Fields(V& v) {
    v("allowSwitchOff", allowSwitchOff);
  }

  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  // Turns every other toggle of the group off (with their change events).
  void NotifyToggleOn(Toggle& toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
