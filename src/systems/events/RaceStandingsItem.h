#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "systems/racing/RaceRecords.h"

namespace GameAssets::Scripts::Racing {

// One row of the standings list: place, name and time of one racer.
class RaceStandingsItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> rank;
  Engine::Ref<Engine::Text> racerName;
  Engine::Ref<Engine::Text> time;
  Engine::Ref<Engine::Image> background;
  Engine::Ref<Engine::Transform> itemTransform;
  Engine::Vector2 desiredPosition;
  RuntimeRacer runtimeRacer;

  template <class V>
  void Fields(V&) {}

 protected:
  // The row template's children "Rank", "Name", "Time" and its own image and transform.
  void Awake() override;
};

}  // namespace GameAssets::Scripts::Racing
