/*
 * Works out an item record's own bonuses by handing its equipment item and level to ItemExtension,
 * and its socket bonuses by folding the effect of each socket id into a result that starts out
 * empty. The socket getters share one path: ForEachSocketEffect walks the ids, GetSocketEffect
 * looks each one up in the game's item table, and AsSocketEnhancer reaches the part of the item
 * that holds the effect. The only state kept between calls is that last step's per-thread memory
 * of one type, so the getters can be called in any order.
 */
#include "definitions/character/rules/CharacterItemBonuses.h"

#include <cstddef>
#include <typeinfo>

#include "definitions/character/CharacterItem.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/EquipmentBonus.h"
#include "definitions/items/IDefendEquipmentItem.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/items/ISocketEnhancerItem.h"
#include "definitions/items/ItemExtension.h"
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/stats/GameDataHelpers.h"

using Varkendel::GameInstance;

namespace {

// The item as a socket enhancer, or null. The cast through the virtual bases is the dearest
// step of a socket's effect, and one cache rebuild asks it for every socket several times; where
// the enhancer part sits in an item depends on the item's most derived type alone, so that place
// is kept for the type last asked about.
const ISocketEnhancerItem* AsSocketEnhancer(const BaseItem& item) {
  // One remembered answer. `type` starts null so that the first call cannot hit, and `offset`
  // means something only while `isEnhancer` is true.
  struct Kept {
    const std::type_info* type = nullptr;
    bool isEnhancer = false;
    std::ptrdiff_t offset = 0;  // from the item's address to its enhancer part
  };
  thread_local Kept kept;
  const std::type_info& type = typeid(item);
  const auto* base = reinterpret_cast<const std::byte*>(&item);  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
  // Comparing addresses can only err towards a miss: should one type have two type_info objects,
  // the cast is simply run again.
  if (kept.type != &type) {
    const auto* enhancer = dynamic_cast<const ISocketEnhancerItem*>(&item);
    kept.type = &type;
    kept.isEnhancer = enhancer != nullptr;
    kept.offset = enhancer ? reinterpret_cast<const std::byte*>(enhancer) -
                                 base  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
                           : 0;
    return enhancer;
  }
  // Zero can be a real offset, so the flag, not the offset, marks a type without the enhancer
  // part. Repeated questions about such a type skip the cast as well.
  if (!kept.isEnhancer) return nullptr;
  // With an item at 1000 and its enhancer part at 1048 the kept offset is 48, so another item of
  // that type at 5000 yields 5048.
  return reinterpret_cast<const ISocketEnhancerItem*>(
      base + kept.offset);  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

// Calls `visit(effect)` for each socket enhancer of an equipment record, in socket order.
template <class Visit>
bool ForEachSocketEffect(const CharacterItem& item, Visit visit) {
  if (!item.GetEquipmentItem() || item.sockets.empty()) return false;
  for (const int32_t socketId : item.sockets)
    if (const EquipmentBonus* effect = CharacterItemBonuses::GetSocketEffect(socketId)) visit(*effect);
  return true;
}

}  // namespace

// The equipment item is passed on untested here and in the similar getters below, so ItemExtension
// has to cope with null.
CharacterStats CharacterItemBonuses::GetIncreaseStats(const CharacterItem& item) {
  return ItemExtension::GetIncreaseStats(item.GetEquipmentItem(), item.level);
}

CharacterStats CharacterItemBonuses::GetIncreaseStatsRate(const CharacterItem& item) {
  return ItemExtension::GetIncreaseStatsRate(item.GetEquipmentItem(), item.level);
}

AttributeDictionary CharacterItemBonuses::GetIncreaseAttributes(const CharacterItem& item) {
  return ItemExtension::GetIncreaseAttributes(item.GetEquipmentItem(), item.level);
}

AttributeDictionary CharacterItemBonuses::GetIncreaseAttributesRate(const CharacterItem& item) {
  return ItemExtension::GetIncreaseAttributesRate(item.GetEquipmentItem(), item.level);
}

ResistanceDictionary CharacterItemBonuses::GetIncreaseResistances(const CharacterItem& item) {
  return ItemExtension::GetIncreaseResistances(item.GetEquipmentItem(), item.level);
}

ArmorDictionary CharacterItemBonuses::GetIncreaseArmors(const CharacterItem& item) {
  return ItemExtension::GetIncreaseArmors(item.GetEquipmentItem(), item.level);
}

DamageDictionary CharacterItemBonuses::GetIncreaseDamages(const CharacterItem& item) {
  return ItemExtension::GetIncreaseDamages(item.GetEquipmentItem(), item.level);
}

SkillDictionary CharacterItemBonuses::GetIncreaseSkills(const CharacterItem& item) {
  return ItemExtension::GetIncreaseSkills(item.GetEquipmentItem());
}

// Wear enters only here: the other getters do not apply the equipment stats rate to level or
// socket bonuses.
std::pair<DamageElement*, float> CharacterItemBonuses::GetArmorAmount(const CharacterItem& item) {
  const IDefendEquipmentItem* defend = item.GetDefendItem();
  if (!defend) return {nullptr, 0.0f};
  return ItemExtension::GetArmorAmount(defend, item.level, GetEquipmentStatsRate(item));
}

float CharacterItemBonuses::GetEquipmentStatsRate(const CharacterItem& item) { return item.GetEquipmentStatsRate(); }

CharacterStats CharacterItemBonuses::GetSocketsIncreaseStats(const CharacterItem& item) {
  CharacterStats result;
  // Each effect is added to what the earlier sockets left, so sockets granting 5, 5 and 3 of one
  // stat give 13.
  ForEachSocketEffect(item, [&](const EquipmentBonus& e) { result = result + e.stats; });
  return result;
}

CharacterStats CharacterItemBonuses::GetSocketsIncreaseStatsRate(const CharacterItem& item) {
  CharacterStats result;
  // Rates are summed among themselves, apart from the flat stats: 0.1 and 0.2 give 0.3, not a
  // compounded 0.32.
  ForEachSocketEffect(item, [&](const EquipmentBonus& e) { result = result + e.statsRate; });
  return result;
}

AttributeDictionary CharacterItemBonuses::GetSocketsIncreaseAttributes(const CharacterItem& item) {
  AttributeDictionary result;
  // The lambda holds `result` by reference, so each socket merges into the same dictionary; with
  // nothing visited it is returned empty.
  ForEachSocketEffect(item,
                      [&](const EquipmentBonus& e) { GameDataHelpers::CombineAttributes(e.attributes, result, 1); });
  return result;
}

AttributeDictionary CharacterItemBonuses::GetSocketsIncreaseAttributesRate(const CharacterItem& item) {
  AttributeDictionary result;
  ForEachSocketEffect(
      item, [&](const EquipmentBonus& e) { GameDataHelpers::CombineAttributes(e.attributesRate, result, 1); });
  return result;
}

ResistanceDictionary CharacterItemBonuses::GetSocketsIncreaseResistances(const CharacterItem& item) {
  ResistanceDictionary result;
  ForEachSocketEffect(item,
                      [&](const EquipmentBonus& e) { GameDataHelpers::CombineResistances(e.resistances, result, 1); });
  return result;
}

ArmorDictionary CharacterItemBonuses::GetSocketsIncreaseArmors(const CharacterItem& item) {
  ArmorDictionary result;
  ForEachSocketEffect(item, [&](const EquipmentBonus& e) { GameDataHelpers::CombineArmors(e.armors, result, 1); });
  return result;
}

DamageDictionary CharacterItemBonuses::GetSocketsIncreaseDamages(const CharacterItem& item) {
  DamageDictionary result;
  ForEachSocketEffect(item, [&](const EquipmentBonus& e) { GameDataHelpers::CombineDamages(e.damages, result, 1); });
  return result;
}

const EquipmentBonus* CharacterItemBonuses::GetSocketEffect(int32_t socketId) {
  BaseItem* found = nullptr;
  // A registered id may still map to a null item, hence the second test.
  if (!GameInstance::Items().TryGetValue(socketId, found) || !found) return nullptr;
  if (!ItemExtension::IsSocketEnhancer(found)) return nullptr;
  const ISocketEnhancerItem* enhancer = AsSocketEnhancer(*found);
  // This is the address of the enhancer's own effect, not of a copy, so it must not outlive what
  // the getter refers to.
  return enhancer ? &enhancer->GetSocketEnhanceEffect() : nullptr;
}

SkillDictionary CharacterItemBonuses::GetSocketsIncreaseSkills(const CharacterItem& item) {
  SkillDictionary result;
  ForEachSocketEffect(item, [&](const EquipmentBonus& e) { GameDataHelpers::CombineSkills(e.skills, result); });
  return result;
}
