/*
 * Turns colliders entering and leaving the detector into lists of entities by kind, nearest first.
 * Enter finds the collider's entity, classifies it under the find flags and filters and lists it;
 * Exit classifies it again without the filters and takes it out. SortAll, run every frame, drops
 * entries whose entity is gone and restores the order. Players and monsters stand in two lists,
 * their own and characters, and the two must change together.
 */
#include "control/controller/NearbyEntityLists.h"

#include <algorithm>

#include "control/controller/ControllerBuildingView.h"
#include "control/controller/IControllerBuilding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "kinds/entity/BaseGameEntity.h"
#include "kinds/entity/IGameEntity.h"
#include "kinds/entity/IVehicleEntity.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

namespace {

// Null for no object, for an object without a game entity component, and when that component names
// no entity.
BaseGameEntity* EntityOf(const Engine::GameObject* object) {
  if (!object) return nullptr;
  IGameEntity* gameEntity = object->GetComponent<IGameEntity>();
  return gameEntity ? gameEntity->Entity() : nullptr;
}

// The entity on the collider's object; for a collider of a child that is part of a body's shape
// (a car's body box under the car), the entity on the body's object.
BaseGameEntity* EntityOn(const Engine::Object& collider, const Engine::GameObject* object) {
  if (BaseGameEntity* entity = EntityOf(object)) return entity;
  const Engine::Component* body = nullptr;
  if (const auto* c = dynamic_cast<const Engine::Collider*>(&collider)) body = c->AttachedRigidbody();
  else if (const auto* c2 = dynamic_cast<const Engine::Collider2D*>(&collider)) body = c2->AttachedRigidbody();
  // The body's object is tried only when it differs from the collider's, which has already failed
  // above.
  return body && &body->GetGameObject() != object ? EntityOf(&body->GetGameObject()) : nullptr;
}

bool Contains(const NearbyEntityLists::Entries& list, const BaseGameEntity* entity) {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.Get() == entity; });
}

// An entity with several colliders is reported once for each of them, and must still be listed
// once.
bool AddIfAbsent(NearbyEntityLists::Entries& list, BaseGameEntity* entity) {
  if (Contains(list, entity)) return false;
  list.emplace_back(entity);
  return true;
}

bool Remove(NearbyEntityLists::Entries& list, const BaseGameEntity* entity) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.Get() == entity; });
  if (it == list.end()) return false;
  // erase keeps the order of the rest, so the list stays sorted between frames.
  list.erase(it);
  return true;
}

// A character passes the entry filters of its kind.
bool PassesCharacterFilters(BaseCharacterEntity& character, BaseGameEntity* owner, bool onlyAlive, bool toAttack) {
  if (onlyAlive && character.CurrentHp() <= 0) return false;
  if (toAttack && !character.CanReceiveDamageFrom(owner)) return false;
  return true;
}

}  // namespace

NearbyEntityLists::Entry::Entry(BaseGameEntity* entity)
    : handle_(entity), entity_(entity), transform_(entity ? &entity->GetTransform() : nullptr) {}

// The first match wins. applyFilters is true on entry and false on exit: a monster that entered
// alive and died in range would fail findOnlyAliveMonsters, be classed as None on leaving and stay
// listed. The find flags hold in both directions.
NearbyEntityLists::Kind NearbyEntityLists::Classify(BaseGameEntity* entity, BaseGameEntity* owner,
                                                    bool applyFilters) const {
  if (!entity) return Kind::None;
  if (auto* character = dynamic_cast<BaseCharacterEntity*>(entity)) {
    if (finds.findPlayer && character->AsPlayerCharacterEntity()) {
      // The controlled character is left out whether or not the filters apply.
      if (entity == owner) return Kind::None;
      if (applyFilters &&
          !PassesCharacterFilters(*character, owner, finds.findOnlyAlivePlayers, finds.findPlayerToAttack))
        return Kind::None;
      return Kind::Player;
    }
    if (finds.findMonster && character->AsMonsterCharacterEntity()) {
      if (applyFilters &&
          !PassesCharacterFilters(*character, owner, finds.findOnlyAliveMonsters, finds.findMonsterToAttack))
        return Kind::None;
      return Kind::Monster;
    }
    // A character whose kind is not looked for ends here and is not tried as any of the kinds
    // below.
    return Kind::None;
  }
  if (finds.findNpc && dynamic_cast<NpcEntity*>(entity)) return Kind::Npc;
  if (finds.findItemDrop && dynamic_cast<BaseItemDropEntity*>(entity)) return Kind::ItemDrop;
  if (finds.findBuilding && dynamic_cast<BuildingEntity*>(entity)) {
    // The view is fetched only when a filter needs it, since asking for it may create one.
    if (applyFilters && (finds.findOnlyAliveBuildings || finds.findOnlyActivatableBuildings)) {
      const IControllerBuilding* building = ControllerBuildingView::Of(entity);
      if (finds.findOnlyAliveBuildings && building && building->IsDestroyed()) return Kind::None;
      // A building without a view passes the alive filter above but fails this one.
      if (finds.findOnlyActivatableBuildings && !(building && building->Activatable())) return Kind::None;
    }
    return Kind::Building;
  }
  if (finds.findVehicle && dynamic_cast<IVehicleEntity*>(entity)) return Kind::Vehicle;
  if (finds.findWarpPortal && dynamic_cast<WarpPortalEntity*>(entity)) return Kind::WarpPortal;
  return Kind::None;
}

// Null for None, and for Player and Monster too, because those belong in two lists and the callers
// handle them apart.
NearbyEntityLists::Entries* NearbyEntityLists::ListOf(Kind kind) {
  switch (kind) {
    case Kind::Npc: return &npcs;
    case Kind::ItemDrop: return &itemDrops;
    case Kind::Building: return &buildings;
    case Kind::Vehicle: return &vehicles;
    case Kind::WarpPortal: return &warpPortals;
    default: return nullptr;
  }
}

void NearbyEntityLists::Raise() const {
  if (onUpdateList) onUpdateList();
}

bool NearbyEntityLists::IsExcluded(const Engine::Object& collider) const {
  auto it = excluded_.find(&collider);
  // A stale entry names a collider that is gone; another object may have its address now.
  return it != excluded_.end() && it->second.Get() == &collider;
}

void NearbyEntityLists::Enter(const Engine::Object& collider, Engine::GameObject* object, BaseGameEntity* owner) {
  if (IsExcluded(collider)) return;
  BaseGameEntity* entity = EntityOn(collider, object);
  if (!entity) {
    // Remembered so that later contacts of this collider skip the lookup. The entity must
    // therefore be on the object before the first contact. Assigning through the index also
    // replaces a stale entry at the same address.
    excluded_[&collider] = Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(&collider));
    return;
  }
  const Kind kind = Classify(entity, owner, true);
  if (kind == Kind::None) return;
  if (kind == Kind::Player || kind == Kind::Monster) {
    AddIfAbsent(characters, entity);
    AddIfAbsent(kind == Kind::Player ? players : monsters, entity);
  } else {
    // ListOf cannot give null here: None, Player and Monster are all dealt with above.
    AddIfAbsent(*ListOf(kind), entity);
  }
  // Raised even if the entity was already listed, for example when its second collider enters.
  Raise();
}

void NearbyEntityLists::Exit(const Engine::Object& collider, Engine::GameObject* object, BaseGameEntity* owner) {
  if (IsExcluded(collider)) return;
  BaseGameEntity* entity = EntityOn(collider, object);
  // With no entity this gives None, ListOf then gives null, and nothing is removed or raised.
  const Kind kind = Classify(entity, owner, false);
  bool removed = false;
  if (kind == Kind::Player || kind == Kind::Monster) {
    if (Remove(characters, entity)) {
      Remove(kind == Kind::Player ? players : monsters, entity);
      removed = true;
    }
  } else if (Entries* list = ListOf(kind)) {
    removed = Remove(*list, entity);
  }
  if (removed) Raise();
}

void NearbyEntityLists::Sort(Entries& list, const Engine::Vector3& center) {
  // Goes from the back so that erasing does not shift entries still to be checked; testing before
  // the decrement ends the loop at index 0 without wrapping the unsigned index.
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i]) continue;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    // Raised once per dropped entry, so a vanished monster raises twice, from characters and from
    // monsters. The loop goes on afterwards, so the handler must not change this list.
    Raise();
  }
  // A member, so its storage is reused from list to list. Invalid entries are already gone, and
  // every transform read below belongs to a valid one.
  distances_.resize(list.size());
  for (size_t i = 0; i < list.size(); ++i)
    distances_[i] = Engine::Vector3::Distance(list[i].Transform()->Position(), center);
  // Insertion sort: stable like a bubble sort with strict comparison, and linear on the nearly
  // ordered lists of consecutive frames.
  for (size_t i = 1; i < list.size(); ++i) {
    // Distances 2, 5, 3 become 2, 3, 5 with one swap, and the walk stops at 2. Equal distances do
    // not swap, so ties do not flicker between frames.
    for (size_t j = i; j > 0 && distances_[j - 1] > distances_[j]; --j) {
      // Both arrays swap together, so that distances_[j] keeps belonging to list[j].
      std::swap(distances_[j - 1], distances_[j]);
      std::swap(list[j - 1], list[j]);
    }
  }
}

// Each list is ordered on its own. A change of order alone does not raise onUpdateList; only
// dropped entries do.
void NearbyEntityLists::SortAll(const Engine::Vector3& center) {
  for (Entries* list : {&characters, &players, &monsters, &npcs, &itemDrops, &buildings, &vehicles, &warpPortals})
    Sort(*list, center);
}

}  // namespace Varkendel
