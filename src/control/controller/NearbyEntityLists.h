#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class GameObject;
class Object;
class Transform;
}  // namespace Engine

namespace Varkendel {

class BaseGameEntity;

// What a nearby entity detector looks for, and the entry filters of each kind.
struct NearbyEntityFinds {
  bool findPlayer = false;
  bool findOnlyAlivePlayers = false;
  bool findPlayerToAttack = false;
  bool findMonster = false;
  bool findOnlyAliveMonsters = false;
  bool findMonsterToAttack = false;
  bool findNpc = false;
  bool findItemDrop = false;
  bool findBuilding = false;
  bool findOnlyAliveBuildings = false;
  bool findOnlyActivatableBuildings = false;
  bool findVehicle = false;
  bool findWarpPortal = false;
};

// The lists of a nearby entity detector, apart from its trigger: entries come and go as their
// colliders enter and leave, and Sort keeps each list nearest first. Colliders whose object
// carries no entity are remembered and cost one look-up on later entries; an entity refused by
// an entry filter (a dead player) is only skipped, so it is tested again when it next enters.
class NearbyEntityLists {
 public:
  // One listed entity; reads as none once its object is destroyed. The entity and its transform
  // are kept beside the handle so the per-frame sort reads them without a look-up.
  class Entry {
   public:
    explicit Entry(BaseGameEntity* entity);
    BaseGameEntity* Get() const { return handle_.RawObject() ? entity_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    Engine::Transform* Transform() const { return handle_.RawObject() ? transform_ : nullptr; }

   private:
    Engine::Ref<BaseGameEntity> handle_;
    BaseGameEntity* entity_;
    Engine::Transform* transform_;
  };
  using Entries = std::vector<Entry>;

  NearbyEntityFinds finds;
  Entries characters, players, monsters, npcs, itemDrops, buildings, vehicles, warpPortals;
  // Raised whenever a list changes (and when a wanted entity enters again).
  std::function<void()> onUpdateList;

  // `collider` keys the exclusion; `object` is the collider's object; `owner` the controlled
  // character, which is never listed.
  void Enter(const Engine::Object& collider, Engine::GameObject* object, BaseGameEntity* owner);
  void Exit(const Engine::Object& collider, Engine::GameObject* object, BaseGameEntity* owner);
  // Drops destroyed entries (one onUpdateList each), then orders every list by distance from
  // `center`, nearest first; equal distances keep their order.
  void SortAll(const Engine::Vector3& center);
  bool IsExcluded(const Engine::Object& collider) const;

 private:
  enum class Kind { None, Player, Monster, Npc, ItemDrop, Building, Vehicle, WarpPortal };
  // The wanted kind of the object's entity (None when unwanted or refused by the filters).
  Kind Classify(BaseGameEntity* entity, BaseGameEntity* owner, bool applyFilters) const;
  Entries* ListOf(Kind kind);
  void Raise() const;
  void Sort(Entries& list, const Engine::Vector3& center);

  std::unordered_map<const Engine::Object*, Engine::Ref<Engine::Object>> excluded_;
  std::vector<float> distances_;
};

}  // namespace Varkendel
