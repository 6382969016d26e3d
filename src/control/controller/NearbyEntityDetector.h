#pragma once

#include "control/controller/NearbyEntityLists.h"
#include "engine/core/Behaviour.h"

namespace Engine {
class Collider;
class Collider2D;
}  // namespace Engine

namespace Varkendel {

// Lists the entities of chosen kinds within `detectingRadius` of the controlled character,
// nearest first, on the owning client. A trigger sphere (a circle on 2D maps) on the layer the
// controller's aim ray skips follows the character; entries come and go with their colliders.
class NearbyEntityDetector : public Engine::Behaviour {
 public:
  static constexpr int32_t kDetectorLayer = 2;

  float detectingRadius = 0;
  NearbyEntityLists lists;

  NearbyEntityFinds& Finds() { return lists.finds; }

  template <class V>
  void Fields(V& v) {
    NearbyEntityFinds& f = lists.finds;
    v("detectingRadius", detectingRadius);
    v("findPlayer", f.findPlayer);
    v("findOnlyAlivePlayers", f.findOnlyAlivePlayers);
    v("findPlayerToAttack", f.findPlayerToAttack);
    v("findMonster", f.findMonster);
    v("findOnlyAliveMonsters", f.findOnlyAliveMonsters);
    v("findMonsterToAttack", f.findMonsterToAttack);
    v("findNpc", f.findNpc);
    v("findItemDrop", f.findItemDrop);
    v("findBuilding", f.findBuilding);
    v("findOnlyAliveBuildings", f.findOnlyAliveBuildings);
    v("findOnlyActivatableBuildings", f.findOnlyActivatableBuildings);
    v("findVehicle", f.findVehicle);
    v("findWarpPortal", f.findWarpPortal);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void OnTriggerExit2D(Engine::Collider2D& other) override;

 private:
  Engine::Collider* collider_ = nullptr;
  Engine::Collider2D* collider2D_ = nullptr;
};

}  // namespace Varkendel
