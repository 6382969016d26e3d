#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

class NearbyEntityDetector;
class UIPickupItemList;

// Watches the item drops within the pick-up distance of the owning player and feeds the pickup
// list: the list shows while there is a drop to pick, and the signal objects are on exactly then.
class UIPickupItemManager : public Engine::Behaviour {
 public:
  Engine::Ref<UIPickupItemList> uiList;
  std::vector<Engine::Ref<Engine::GameObject>> signalObjects;

  template <class V>
  void Fields(V& v) {
    v("uiList", uiList);
    v("signalObjects", signalObjects);
  }

  NearbyEntityDetector* ItemDropEntityDetector() const { return detector_.Get(); }
  // Rebuilds the list from the detector's drops, nearest first.
  void OnUpdate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<NearbyEntityDetector> detector_;
};

}  // namespace Varkendel
