#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

// The trade window's scene set-up: the controls and markers its state events switch. While the
// own side deals, the `dealingControls` (the children "Lock" and "SetGold") show; while it is
// locked the `lockedControls` ("Confirm") show instead. The partner's `anotherLockedMarkers`
// ("AnotherLocked") and `anotherConfirmedMarkers` ("AnotherConfirmed") show its side. Sits beside
// the UIDealing it follows; on each of its events and when enabled it shows the states the window
// last took (a trade can start before the window's first activation).
class UIDealingStateSwitches : public Engine::Behaviour {
 public:
  using Objects = std::vector<Engine::Ref<Engine::GameObject>>;
  Objects dealingControls, lockedControls, anotherLockedMarkers, anotherConfirmedMarkers;

  template <class V>
  void Fields(V& v) {
    v("dealingControls", dealingControls);
    v("lockedControls", lockedControls);
    v("anotherLockedMarkers", anotherLockedMarkers);
    v("anotherConfirmedMarkers", anotherConfirmedMarkers);
  }

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace Varkendel
