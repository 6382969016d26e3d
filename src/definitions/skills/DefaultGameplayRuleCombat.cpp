/*
 * Rolls the outcome of an attack, scales its damage and wears the equipment involved. Chances and
 * reductions are read from the stats caches of the two characters, and the chances are clamped so
 * that no outcome is certain or impossible to roll. The random numbers come from the current
 * world's shared source, so the number and order of draws affect what later users get. Wear is
 * separate from the rolls: the caller passes the outcome to the received-damage callbacks, which
 * pick amounts and write changed items back to the character.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/skills/DefaultGameplayRule.h"
#include "definitions/skills/GameplayRuleCaches.h"
#include "definitions/stats/DamageElement.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

using Varkendel::GameInstance;

namespace {

// NaN passes through std::clamp unchanged, so a caller that can produce it has to replace it
// first, as GetHitChance does.
float ClampChance(float value) { return std::clamp(value, 0.05f, 0.95f); }

}  // namespace

// Draws critical, hit and block in that order; reordering them changes the results for a given
// random sequence. The flags can be true although the return value is false, so they mean
// something only together with the result.
bool DefaultGameplayRule::RandomAttackHitOccurs(const ICharacterData* attacker, const ICharacterData& damageReceiver,
                                                bool& isCritical, bool& isBlocked) const {
  isCritical = false;
  isBlocked = false;
  // Without an attacker nothing is drawn and both flags stay false.
  if (!attacker) return false;
  Engine::RandomSource& rng = Engine::World::Current().Rng();
  isCritical = rng.Value() <= GetCriticalChance(*attacker, damageReceiver);
  bool isHit = rng.Value() <= GetHitChance(*attacker, damageReceiver);
  if (!isHit && isCritical && alwaysHitWhenCriticalOccurs) isHit = true;
  // The block roll is made on a miss too, so every call draws exactly three numbers.
  isBlocked = rng.Value() <= GetBlockChance(*attacker, damageReceiver);
  return isHit;
}

float DefaultGameplayRule::GetHitChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const {
  const float accuracy = GameplayRuleCaches(attacker).Stats().accuracy;
  const float evasion = GameplayRuleCaches(damageReceiver).Stats().evasion;
  const int32_t attackerLevel = attacker.Level();
  const int32_t receiverLevel = damageReceiver.Level();
  // The 2 offsets the level factor, which is one half at equal levels. Accuracy 30 against evasion
  // 10 gives 30 / 40 x 2 = 1.5; at equal levels that becomes 0.75, and at level 10 against 30 it
  // becomes 0.375. If accuracy or evasion is 0, the 2 stands.
  float chance = 2;
  if (accuracy != 0 && evasion != 0) chance = accuracy / (accuracy + evasion) * 2;
  // Opposite signs can sum to 0; a level of 0 on either side already skips the factor.
  if (attackerLevel != 0 && receiverLevel != 0 && attackerLevel + receiverLevel != 0)
    chance = static_cast<float>(attackerLevel) / static_cast<float>(attackerLevel + receiverLevel) * chance;
  if (std::isnan(chance)) chance = 0;
  return ClampChance(chance);
}

float DefaultGameplayRule::GetCriticalChance(const ICharacterData& attacker, const ICharacterData&) const {
  return ClampChance(GameplayRuleCaches(attacker).Stats().criRate);
}

// The rate is not clamped: 50 damage at 1.5 gives 75, and a rate below 1 would lower the damage.
float DefaultGameplayRule::GetCriticalDamage(const ICharacterData& attacker, const ICharacterData&,
                                             float damage) const {
  return damage * GameplayRuleCaches(attacker).Stats().criDmgRate;
}

float DefaultGameplayRule::GetBlockChance(const ICharacterData&, const ICharacterData& damageReceiver) const {
  return ClampChance(GameplayRuleCaches(damageReceiver).Stats().blockRate);
}

// Because the share is clamped, a block takes off at least 5 and at most 95 percent. At a rate of
// 0.25, 100 damage becomes 75.
float DefaultGameplayRule::GetBlockDamage(const ICharacterData&, const ICharacterData& damageReceiver,
                                          float damage) const {
  return damage - damage * ClampChance(GameplayRuleCaches(damageReceiver).Stats().blockDmgRate);
}

float DefaultGameplayRule::GetDamageReducedByResistance(const ICharacterData& damageReceiver, float damageAmount,
                                                        const DamageElement* damageElement) const {
  // Damage without an element is treated as the default element. If there is none either,
  // resistance and armor stay 0 and the damage passes unreduced.
  if (!damageElement) {
    const GameInstance* instance = GameInstance::Instance();
    damageElement = instance ? instance->DefaultDamageElement() : nullptr;
  }
  const CharacterDataCache& caches = GameplayRuleCaches(damageReceiver);
  float resistance = 0;
  float armor = 0;
  if (damageElement) {
    DamageElement* key = const_cast<DamageElement*>(damageElement);
    if (auto it = caches.Resistances().find(key); it != caches.Resistances().end()) resistance = it->second;
    if (auto it = caches.Armors().find(key); it != caches.Armors().end()) armor = it->second;
    // Only the upper end is capped, so a negative resistance raises the damage.
    resistance = std::min(resistance, damageElement->maxResistanceAmount);
  }
  // Armor at or below -100 would zero or flip the divisor (an endless or a healing hit): the
  // divisor keeps at least 1, so lower armor adds damage up to a hundredfold and never heals.
  const float divisor = std::max(armor + 100, 1.0f);
  // Resistance applies before armor: 200 damage at resistance 0.25 and armor 50 gives 150 x 100 /
  // 150 = 100.
  const float reduced = (damageAmount - damageAmount * resistance) * 100 / divisor;
  if (!(reduced > 0)) return 0;  // NaN included
  return reduced;
}

DefaultGameplayRule::DurabilityAmounts DefaultGameplayRule::GetDecreaseDurabilityAmount(
    CombatAmountType combatAmountType) const {
  switch (combatAmountType) {
    case CombatAmountType::Miss:
      return {missDecreaseWeaponDurability, missDecreaseShieldDurability, missDecreaseArmorDurability};
    case CombatAmountType::CriticalDamage:
      return {criticalDecreaseWeaponDurability, criticalDecreaseShieldDurability, criticalDecreaseArmorDurability};
    case CombatAmountType::BlockedDamage:
      return {blockedDecreaseWeaponDurability, blockedDecreaseShieldDurability, blockedDecreaseArmorDurability};
    default: return {normalDecreaseWeaponDurability, normalDecreaseShieldDurability, normalDecreaseArmorDurability};
  }
}

void DefaultGameplayRule::OnCharacterReceivedDamage(ICharacterData* attacker, ICharacterData& damageReceiver,
                                                    CombatAmountType combatAmountType, int32_t, const CharacterItem*,
                                                    const BaseSkill*, int16_t) const {
  const DurabilityAmounts amounts = GetDecreaseDurabilityAmount(combatAmountType);
  if (attacker) DecreaseEquipWeaponsDurability(*attacker, amounts.weapon);
  DecreaseEquipShieldsDurability(damageReceiver, amounts.shield);
  DecreaseEquipItemsDurability(damageReceiver, amounts.armor);
}

void DefaultGameplayRule::OnHarvestableReceivedDamage(ICharacterData* attacker, Varkendel::HarvestableEntity*,
                                                      CombatAmountType combatAmountType, int32_t, const CharacterItem*,
                                                      const BaseSkill*, int16_t) const {
  if (attacker) DecreaseEquipWeaponsDurability(*attacker, GetDecreaseDurabilityAmount(combatAmountType).weapon);
}

// Items are worn in place through pointers to the two slots, so a destroyed one can be replaced
// within the set. The test is a plain function pointer, so the lambdas passed in cannot capture.
// The set is assigned back even when neither hand matched.
void DefaultGameplayRule::DecreaseHandsDurability(ICharacterData& character, float amount,
                                                  bool (*isKind)(const CharacterItem&)) {
  EquipWeaponsPtr weapons = character.EquipWeapons();
  if (!weapons) return;
  for (CharacterItemPtr* hand : {&weapons->rightHand, &weapons->leftHand}) {
    // The empty check must come first, as both later tests dereference the slot. Items without
    // maximum durability never wear.
    if (!*hand || !isKind(**hand) || (*hand)->GetMaxDurability() <= 0) continue;
    bool destroy = false;
    DecreaseDurability(**hand, amount, destroy);
    // A hand never holds the shared empty record itself: it gets a fresh empty one.
    if (destroy) *hand = std::make_shared<CharacterItem>();
  }
  // Assigned back once, which replicates the set.
  character.SetEquipWeapons(weapons);
}

void DefaultGameplayRule::DecreaseEquipWeaponsDurability(ICharacterData& character, float amount) {
  DecreaseHandsDurability(character, amount, [](const CharacterItem& item) { return item.GetWeaponItem() != nullptr; });
}

void DefaultGameplayRule::DecreaseEquipShieldsDurability(ICharacterData& character, float amount) {
  DecreaseHandsDurability(character, amount, [](const CharacterItem& item) { return item.GetShieldItem() != nullptr; });
}

void DefaultGameplayRule::DecreaseEquipItemsDurability(ICharacterData& character, float amount) {
  // A reference to the character's own list, so removals take effect directly.
  IList<CharacterItemPtr>& items = character.EquipItems();
  // From the last to the first, so removing a broken item never skips the next one.
  for (size_t i = items.Count(); i-- > 0;) {
    CharacterItemPtr item = items.At(i);
    if (!item || item->GetMaxDurability() <= 0) continue;
    bool destroy = false;
    DecreaseDurability(*item, amount, destroy);
    // A surviving item is stored back at its index through the list's setter, although the pointer
    // is the same.
    if (destroy) items.RemoveAt(i);
    else items.Set(i, item);
  }
}

CharacterItem& DefaultGameplayRule::DecreaseDurability(CharacterItem& characterItem, float amount, bool& destroy) {
  destroy = false;
  const IEquipmentItem* equipment = characterItem.GetEquipmentItem();
  if (!equipment) return characterItem;
  // Decided before durability is lowered, or the amount would count twice: 0.8 less 0.5 leaves
  // 0.3, and a second subtraction would report it broken. An item not destroyed when broken stays
  // at 0, where GetEquipmentStatsRate gives 0.
  destroy = characterItem.durability - amount <= 0 && equipment->GetDestroyIfBroken();
  characterItem.durability = std::max(0.0f, characterItem.durability - amount);
  return characterItem;
}
