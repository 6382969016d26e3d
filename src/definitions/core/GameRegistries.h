/*
 * Gathers the game-data lookup tables of a world into one service, which code reaches through
 * Current(). Definitions and entities are stored as raw pointers under int32 ids, while the
 * per-map tables use string keys. The tables do not own what they point to, so a record made in
 * code is handed to Own for its lifetime and registered separately. PoolDescriptorSet does the
 * same job for pool descriptors, which have no key but their address.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "definitions/core/NpcDatabase.h"
#include "definitions/core/Registry.h"
#include "definitions/core/WarpPortalDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/World.h"
#include "kinds/types/GameEntityTypes.h"

// These are declared at global scope because the record types live there; inside Varkendel they
// would name different, unrelated types.
class Attribute;
class BaseItem;
class Harvestable;
class ArmorType;
class WeaponType;
class BaseCharacter;
class PlayerCharacter;
class MonsterCharacter;
class BaseSkill;
class BaseNpcDialog;
class Quest;
class GuildSkill;
class DamageElement;
class EquipmentSet;
class BaseMapInfo;
class Faction;
class CashShopItem;

namespace Varkendel {

// An insertion-ordered set of pool descriptors, compared by identity.
class PoolDescriptorSet {
 public:
  // Null and repeated descriptors are refused with false. Adding A, B, A leaves the order A, B and
  // a count of 2, because the second insert of A fails before order_ is touched.
  bool Add(IPoolDescriptor* d) {
    if (!d || !members_.insert(d).second) return false;
    order_.push_back(d);
    return true;
  }
  bool Contains(IPoolDescriptor* d) const { return members_.count(d) != 0; }
  size_t Count() const { return order_.size(); }
  // Both containers go together: a pointer left in members_ would make a later Add refuse a
  // descriptor that is no longer enumerated.
  void Clear() {
    order_.clear();
    members_.clear();
  }
  auto begin() const { return order_.begin(); }
  auto end() const { return order_.end(); }

 private:
  // Holds the same pointers as members_; this one gives the order, the other a fast duplicate
  // test.
  std::vector<IPoolDescriptor*> order_;
  std::unordered_set<IPoolDescriptor*> members_;
};

// The game-data registries of one world (the game process). They outlive any one game
// instance: some are emptied when an instance starts, others keep what they hold.
class GameRegistries : public Engine::WorldService {
 public:
  explicit GameRegistries(Engine::World&) {}
  // The lookup runs on each call, so the result belongs to whichever world is current at that
  // moment.
  static GameRegistries& Current() { return Engine::World::Current().Service<GameRegistries>(); }

  Registry<int32_t, Attribute*> attributes;
  Registry<int32_t, BaseItem*> items;
  Registry<int32_t, Harvestable*> harvestables;
  Registry<int32_t, ArmorType*> armorTypes;
  Registry<int32_t, WeaponType*> weaponTypes;
  Registry<int32_t, BaseCharacter*> characters;
  Registry<int32_t, PlayerCharacter*> playerCharacters;
  Registry<int32_t, MonsterCharacter*> monsterCharacters;
  Registry<int32_t, BaseSkill*> skills;
  Registry<int32_t, BaseNpcDialog*> npcDialogs;
  Registry<int32_t, Quest*> quests;
  Registry<int32_t, GuildSkill*> guildSkills;
  Registry<int32_t, DamageElement*> damageElements;
  Registry<int32_t, EquipmentSet*> equipmentSets;
  Registry<int32_t, BuildingEntity*> buildingEntities;
  Registry<int32_t, BaseCharacterEntity*> characterEntities;
  Registry<int32_t, BasePlayerCharacterEntity*> playerCharacterEntities;
  Registry<int32_t, BaseMonsterCharacterEntity*> monsterCharacterEntities;
  Registry<int32_t, BaseItemDropEntity*> itemDropEntities;
  Registry<int32_t, HarvestableEntity*> harvestableEntities;
  Registry<int32_t, VehicleEntity*> vehicleEntities;
  Registry<int32_t, WarpPortalEntity*> warpPortalEntities;
  Registry<int32_t, NpcEntity*> npcEntities;
  // The lists are stored by value: Find copies a whole list, while FindSlot points at the stored
  // one. That pointer can dangle once another map is added, since the entries sit in a growing
  // vector.
  Registry<std::string, std::vector<WarpPortal>> mapWarpPortals;
  Registry<std::string, std::vector<Npc>> mapNpcs;
  Registry<std::string, BaseMapInfo*> mapInfos;
  Registry<int32_t, Faction*> factions;
  PoolDescriptorSet poolingObjectPrefabs;
  Registry<int32_t, CashShopItem*> cashShopItems;

  // Empties the registries a starting game instance empties.
  void ClearForNewInstance();

  // Keeps a record made in code (generated defaults) for as long as the registries live.
  template <class T>
  T* Own(std::unique_ptr<T> record) {
    // Read before the move, which leaves `record` empty. The pointer stays good when owned_ grows,
    // as only the unique_ptr moves and not the record.
    T* raw = record.get();
    owned_.push_back(std::move(record));
    return raw;
  }

 private:
  std::vector<std::unique_ptr<Engine::DataAsset>> owned_;
};

}  // namespace Varkendel
