#pragma once

// Small stand-ins for the entities and network manager the spawn and safe areas work with.

#include <array>
#include <string>
#include <vector>

#include "base/utils/PhysicUtils.h"
#include "definitions/world/GameArea.h"
#include "definitions/world/SafeArea.h"
#include "definitions/world/SpawnAreaEntity.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel::SpawnTest {

// A movement that looks for ground straight below the point it is asked about.
class RayGroundSearch : public ISpawnGroundSearch {
 public:
  // Leaves result untouched when it returns false. The ray starts 1 higher and is 1 longer, so its
  // lower end stays at findDistance below the point: from y = 23 with a distance of 10 it runs
  // from 24 down to 13.
  bool FindGroundedPosition(const Engine::Vector3& from, float findDistance, Engine::Vector3& result) override {
    std::array<Engine::RaycastHit, 8> hits{};
    // Starts a little above, so a point lying on the ground finds that ground.
    const Engine::Vector3 start = from + Engine::Vector3(0, 1, 0);
    // The mask -1 has every bit set, so a collider on any layer counts as ground. The hits come
    // sorted, which makes the first one the nearest.
    const int32_t count =
        PhysicUtils::SortedRaycastNonAlloc3D(start, Engine::Vector3(0, -1, 0), hits, findDistance + 1, -1);
    if (count <= 0) return false;
    result = hits[0].point;
    return true;
  }
};

// The part every stand-in shares: where its area put it, and the safe-area mark.
template <class Base>
class SpawnedStandIn : public Base, public ISafeAreaEntity {
 public:
  bool moves = true;
  // Stays null until an area claims the entity. It is a plain pointer for comparison and does not
  // own the area.
  GameArea* spawnArea = nullptr;
  Engine::Vector3 spawnPosition;
  bool inSafeArea = false;

  bool IsInSafeArea() const override { return inSafeArea; }
  void SetIsInSafeArea(bool inside) override { inSafeArea = inside; }

 protected:
  // Null tells the area that there is nothing to search with, and it then uses its start point.
  // The returned pointer refers to a member and lives as long as the entity.
  ISpawnGroundSearch* Search() { return moves ? &search_ : nullptr; }
  void Remember(GameArea& area, const Engine::Vector3& position) {
    spawnArea = &area;
    spawnPosition = position;
  }

 private:
  RayGroundSearch search_;
};

class TestMonster : public SpawnedStandIn<BaseCharacterEntity>, public ISpawnAreaMonster {
 public:
  int16_t level = 0;
  ISpawnGroundSearch* ActiveGroundSearch() override { return Search(); }
  void SetSpawnArea(GameArea& area, const Engine::Vector3& position) override { Remember(area, position); }
  void SetLevel(int16_t value) override { level = value; }
};

class TestHarvestable : public SpawnedStandIn<DamageableEntity>, public ISpawnAreaHarvestable {
 public:
  // A test sets this on the template; the copy function below brings it to the spawned
  // harvestable.
  float colliderDetectionRadius = 1;
  ISpawnGroundSearch* ActiveGroundSearch() override { return Search(); }
  void SetSpawnArea(GameArea& area, const Engine::Vector3& position) override { Remember(area, position); }
  float ColliderDetectionRadius() const override { return colliderDetectionRadius; }
};

// Item drops do not move by themselves.
class TestItemDrop : public SpawnedStandIn<BaseItemDropEntity>, public ISpawnAreaEntity {
 public:
  ISpawnGroundSearch* ActiveGroundSearch() override { return nullptr; }
  void SetSpawnArea(GameArea& area, const Engine::Vector3& position) override { Remember(area, position); }
};

// Records what would go over the network.
class TestSpawnNetwork : public ISpawnNetwork {
 public:
  std::vector<std::string> registered;
  std::vector<Engine::Ref<BaseGameEntity>> spawned;

  void RegisterSpawnableTemplate(BaseGameEntity& asset) override { registered.push_back(asset.GetGameObject().Name()); }
  // Activation comes first, so whatever a test finds in the list is already active.
  void SpawnOwnedByServer(BaseGameEntity& entity) override {
    entity.GetGameObject().SetActive(true);
    spawned.emplace_back(&entity);
  }
  Engine::NetGameManager* GameManager() override { return nullptr; }

  template <class T>
  std::vector<T*> Spawned() const {
    // Keeps spawn order. An entry of another kind, or one whose reference gives null, fails the
    // cast and is left out.
    std::vector<T*> out;
    for (const auto& ref : spawned)
      if (auto* t = dynamic_cast<T*>(ref.Get())) out.push_back(t);
    return out;
  }
};

// The functions copy just what a template can configure. Level, area and position are left out
// because the area sets them on the spawned copy. The item drop needs no function, as it has no
// setting that affects it.
inline void RegisterStandIns() {
  Engine::ComponentTypes::Register<TestMonster>(
      "SpawnTestMonster", [](const Engine::Component& from, Engine::Component& to) {
        static_cast<TestMonster&>(to).moves = static_cast<const TestMonster&>(from).moves;
      });
  Engine::ComponentTypes::Register<TestHarvestable>("SpawnTestHarvestable",
                                                    [](const Engine::Component& from, Engine::Component& to) {
                                                      const auto& f = static_cast<const TestHarvestable&>(from);
                                                      auto& t = static_cast<TestHarvestable&>(to);
                                                      t.moves = f.moves;
                                                      t.colliderDetectionRadius = f.colliderDetectionRadius;
                                                    });
  Engine::ComponentTypes::Register<TestItemDrop>("SpawnTestItemDrop");
}

}  // namespace Varkendel::SpawnTest
