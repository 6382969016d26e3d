#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace GameAssets::Scripts::Racing {

// Text slots of the small race lists. Only the lap row is filled (by the lap-time list); the
// other two are slots of final standings and racer information that no list fills yet.
class InfoLapTime : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> lapText;
  Engine::Ref<Engine::Text> lapTimeText;
  template <class V>
  void Fields(V&) {}

 protected:
  void Awake() override;  // children "Lap" and "LapTime"
};

class InfoFinalStandings : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> positionText;
  Engine::Ref<Engine::Text> nameText;
  Engine::Ref<Engine::Text> raceTimeText;
  Engine::Ref<Engine::Text> pointsText;
  template <class V>
  void Fields(V&) {}
};

class InfoRacerInformation : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> positionText;
  Engine::Ref<Engine::Text> nameText;
  template <class V>
  void Fields(V&) {}
};

}  // namespace GameAssets::Scripts::Racing
