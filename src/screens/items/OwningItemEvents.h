#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"

class ICharacterData;
class IPlayerCharacterData;

namespace Varkendel {

class BasePlayerCharacterEntity;
class CharacterEntity;

// The owning player's records as the item windows read them (the controller's character; null
// without one). The windows only read them; every change goes through a request.
ICharacterData* OwningItemsData();
IPlayerCharacterData* OwningPlayerData();
BasePlayerCharacterEntity* OwningPlayerEntity();

// A window's subscription to the owning player entity's item changes: one callback for every
// change named. Subscribing again replaces the earlier subscription; without an entity nothing is
// subscribed. Destroying the holder unsubscribes.
class OwningItemEvents {
 public:
  enum Which : uint8_t {
    kWeaponSet = 1,      // the active weapon set changed
    kWeaponSets = 2,     // the weapon sets changed
    kEquipItems = 4,     // the worn items changed
    kNonEquipItems = 8,  // the carried items changed
    kGold = 16,          // the gold changed (what prices are held against)
    kAll = 31,
  };

  OwningItemEvents() = default;
  OwningItemEvents(const OwningItemEvents&) = delete;
  OwningItemEvents& operator=(const OwningItemEvents&) = delete;
  ~OwningItemEvents() { Unsubscribe(); }

  void Subscribe(std::function<void()> changed, uint8_t which = kAll);
  void Unsubscribe();

 private:
  Engine::Ref<CharacterEntity> entity_;
  uint64_t weaponSet_ = 0, weaponSets_ = 0, equipItems_ = 0, nonEquipItems_ = 0, gold_ = 0;
};

}  // namespace Varkendel
