#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Color.h"
#include "systems/racing/RaceRecords.h"

namespace GameAssets::Scripts::Racing {

class RaceEvent;
class RaceStandingsItem;

// The standings list beside the race HUD: one row per racer, each gliding in real time toward its
// place. It is also where the player's finish is noticed and reported to the race.
class RaceStandings : public Engine::Behaviour {
 public:
  static RaceStandings* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<RaceStandings>() : nullptr;
  }

  Engine::Color playerColor = Engine::Color::white;
  Engine::Color aiDriverColor = Engine::Color::white;
  RaceStandingsItem* standingsItemPrefab = nullptr;
  Engine::Ref<Engine::Transform> tableTransform;
  Engine::Ref<Engine::GameObject> standingPanel;
  float spacing = 80;
  float animationSpeed = 5;
  bool raceComplete = false;
  bool initialized = false;
  RuntimeRacer player;
  std::vector<Engine::Ref<RaceStandingsItem>> racers;

  void Init();
  void Reset();
  // One frame of the list (also run by Update): the finish check, then the rows.
  void Refresh(float unscaledDeltaTime);

  template <class V>
  void Fields(V& v) {
    v("playerColor", playerColor);
    v("aiDriverColor", aiDriverColor);
    v("standingsItemPrefab", standingsItemPrefab);
    v("spacing", spacing);
    v("animationSpeed", animationSpeed);
  }

 protected:
  // Binds "Panel" and "Panel/Table" when unset; a later instance destroys its own object.
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
};

}  // namespace GameAssets::Scripts::Racing
