/*
 * Declares the default rule as a set of tunable numbers plus overrides that compute from them. A
 * hit passes through it in steps: RandomAttackHitOccurs decides hit, critical and block, the
 * damage methods scale the amount, and the received-damage callbacks then wear equipment by
 * outcome. The overrides are const, so one rule object can serve many characters; changes land on
 * the character passed in. Fields lists the tunables by name for a visitor, and must be kept in
 * step with the members.
 */
#pragma once

#include <cstdint>

#include "definitions/skills/BaseGameplayRule.h"

class EquipWeapons;

// The gameplay rule used when none is configured: every operation from the tunable fields
// below. The constructor values are the defaults; an authored rule carries its own.
class DefaultGameplayRule : public BaseGameplayRule {
 public:
  // The tunables are public members with initializers, so a freshly built rule works without any
  // configuration. Fields exposes them by reference, which lets a visitor overwrite the defaults.
  int16_t increaseStatPointEachLevel = 5;
  int16_t increaseSkillPointEachLevel = 1;
  // On a scale of 0 to 100, unlike the rates further down, where 0.05 stands for five percent.
  float expLostPercentageWhenDeath = 2;  // percent
  float staminaRecoveryPerSeconds = 5;
  float staminaDecreasePerSeconds = 5;  // while sprinting
  // The movement values are factors: 1 leaves the speed alone. Applied to a speed of 4, sprinting
  // gives 6 and crawling 0.6.
  float moveSpeedRateWhileSprinting = 1.5f;
  float moveSpeedRateWhileWalking = 0.5f;
  float moveSpeedRateWhileBuilding = 0.5f;
  float moveSpeedRateWhileCrouching = 0.35f;
  float moveSpeedRateWhileCrawling = 0.15f;
  float moveSpeedRateWhileSwimming = 0.5f;
  float moveSpeedRateWhileStrafe = 0.5f;
  int32_t hungryWhenFoodLowerThan = 40;
  int32_t thirstyWhenWaterLowerThan = 40;
  float foodDecreasePerSeconds = 4;
  float waterDecreasePerSeconds = 2;
  // Shares of the maximum per second.
  float hpRecoveryRatePerSeconds = 0.05f;
  // With a maximum of 200 MP, 0.05 comes to 10 MP per second.
  float mpRecoveryRatePerSeconds = 0.05f;
  float hpDecreaseRatePerSecondsWhenHungry = 0.05f;
  float mpDecreaseRatePerSecondsWhenHungry = 0.05f;
  float hpDecreaseRatePerSecondsWhenThirsty = 0.05f;
  float mpDecreaseRatePerSecondsWhenThirsty = 0.05f;
  // Durability points taken per hit, by outcome; "armor" is any other worn equipment.
  float normalDecreaseWeaponDurability = 0.5f;
  // Shield and armor amounts are taken from the character that was hit, weapon amounts from the
  // attacker. A normal hit thus costs the attacker's weapons 0.5 each, and the receiver's shields
  // 0.5 and other worn items 0.1 each.
  float normalDecreaseShieldDurability = 0.5f;
  float normalDecreaseArmorDurability = 0.1f;
  float blockedDecreaseWeaponDurability = 0.5f;
  // A blocked hit wears shields harder than a normal one. A shield with 3 durability left reaches
  // 0 after four blocked hits, as 4 x 0.75 = 3.
  float blockedDecreaseShieldDurability = 0.75f;
  float blockedDecreaseArmorDurability = 0.15f;
  float criticalDecreaseWeaponDurability = 0.75f;
  // A critical hit costs a shield no more than a normal hit by default; only weapon and armor wear
  // goes up.
  float criticalDecreaseShieldDurability = 0.5f;
  float criticalDecreaseArmorDurability = 0.15f;
  // With zeros a miss lowers no durability, but the wear pass still visits the items if the
  // callback is called for a miss.
  float missDecreaseWeaponDurability = 0;
  float missDecreaseShieldDurability = 0;
  float missDecreaseArmorDurability = 0;
  // A critical roll turns a missed hit roll into a hit.
  bool alwaysHitWhenCriticalOccurs = true;
  // Returned unchanged by GetMinVelocityToJumpFromCar; the comparison is left to the caller.
  float minVelocityToJumpFromCar = 50;
  // Fall heights: damage starts at the first and reaches a full max HP at the second.
  float fallDamageMinDistance = 5;
  float fallDamageMaxDistance = 20;
  bool recoverHpWhenLevelUp = false;
  bool recoverMpWhenLevelUp = false;
  bool recoverFoodWhenLevelUp = false;
  bool recoverWaterWhenLevelUp = false;
  bool recoverStaminaWhenLevelUp = false;

  // ---- combat (DefaultGameplayRuleCombat.cpp) -------------------------------------------------
  bool RandomAttackHitOccurs(const ICharacterData* attacker, const ICharacterData& damageReceiver, bool& isCritical,
                             bool& isBlocked) const override;
  // Accuracy against evasion, then scaled by the level share; clamped to [0.05, 0.95].
  float GetHitChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const override;
  // The attacker's criRate clamped to [0.05, 0.95].
  float GetCriticalChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const override;
  // damage x the attacker's criDmgRate.
  float GetCriticalDamage(const ICharacterData& attacker, const ICharacterData& damageReceiver,
                          float damage) const override;
  // The receiver's blockRate clamped to [0.05, 0.95].
  float GetBlockChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const override;
  // damage less the receiver's blockDmgRate share (clamped to [0.05, 0.95]).
  float GetBlockDamage(const ICharacterData& attacker, const ICharacterData& damageReceiver,
                       float damage) const override;
  // Resistance (capped by the element's maximum) removes its share, armor divides by
  // (armor + 100) / 100. Never below 0.
  float GetDamageReducedByResistance(const ICharacterData& damageReceiver, float damageAmount,
                                     const DamageElement* damageElement) const override;
  // Wears the attacker's hand weapons, then the receiver's shields and worn items. Only the
  // outcome selects the amounts: the damage, weapon and skill arguments have no influence, so a
  // hit for 1 wears as much as a hit for 1000. Without an attacker the receiver's equipment still
  // wears.
  void OnCharacterReceivedDamage(ICharacterData* attacker, ICharacterData& damageReceiver,
                                 CombatAmountType combatAmountType, int32_t damage, const CharacterItem* weapon,
                                 const BaseSkill* skill, int16_t skillLevel) const override;
  // Wears only the attacker's hand weapons, by the same outcome table as a hit on a character; the
  // harvestable itself is left untouched.
  void OnHarvestableReceivedDamage(ICharacterData* attacker, Varkendel::HarvestableEntity* damageReceiver,
                                   CombatAmountType combatAmountType, int32_t damage, const CharacterItem* weapon,
                                   const BaseSkill* skill, int16_t skillLevel) const override;

  // ---- recovery (DefaultGameplayRuleRecovery.cpp) ---------------------------------------------
  float GetRecoveryHpPerSeconds(const ICharacterData& character) const override;
  // The per-second getters take a const character and only report a figure; applying it over time
  // is up to the caller.
  float GetRecoveryMpPerSeconds(const ICharacterData& character) const override;
  float GetRecoveryStaminaPerSeconds(const ICharacterData& character) const override;
  float GetDecreasingHpPerSeconds(const ICharacterData& character) const override;
  float GetDecreasingMpPerSeconds(const ICharacterData& character) const override;
  float GetDecreasingStaminaPerSeconds(const ICharacterData& character) const override;
  float GetDecreasingFoodPerSeconds(const ICharacterData& character) const override;
  float GetDecreasingWaterPerSeconds(const ICharacterData& character) const override;
  float GetExpLostPercentageWhenDeath(const ICharacterData& character) const override;
  bool IsHungry(const ICharacterData& character) const override;
  bool IsThirsty(const ICharacterData& character) const override;
  // Refills HP and stamina.
  void OnCharacterRespawn(ICharacterData& character) const override;
  float GetRecoveryUpdateDuration() const override;
  void ApplyFallDamage(ICharacterData& character, const Engine::Vector3& lastGroundedPosition) const override;

  // ---- rewards and gold (DefaultGameplayRuleRewards.cpp) --------------------------------------
  bool RewardExp(ICharacterData& character, const Reward& reward, float multiplier,
                 RewardGivenType rewardGivenType) const override;
  void RewardCurrencies(ICharacterData& character, const Reward& reward, float multiplier,
                        RewardGivenType rewardGivenType) const override;
  // Buying is split into this query, which sees the character as const, and a separate decrease
  // that takes it as mutable. The decrease returns nothing, so it cannot tell its caller about a
  // shortage: ask first. Refining, repairing, crafting and creating a guild follow the same
  // pairing.
  bool CurrenciesEnoughToBuyItem(const IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                 int16_t amount) const override;
  void DecreaseCurrenciesWhenBuyItem(IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                     int16_t amount) const override;
  // Selling has no matching query, since it asks nothing of the character's currencies.
  void IncreaseCurrenciesWhenSellItem(IPlayerCharacterData& character, const BaseItem& item,
                                      int16_t amount) const override;
  bool CurrenciesEnoughToRefineItem(const IPlayerCharacterData& character,
                                    const ItemRefineLevel& refineLevel) const override;
  void DecreaseCurrenciesWhenRefineItem(IPlayerCharacterData& character,
                                        const ItemRefineLevel& refineLevel) const override;
  bool CurrenciesEnoughToRepairItem(const IPlayerCharacterData& character,
                                    const ItemRepairPrice& repairPrice) const override;
  void DecreaseCurrenciesWhenRepairItem(IPlayerCharacterData& character,
                                        const ItemRepairPrice& repairPrice) const override;
  bool CurrenciesEnoughToCraftItem(const IPlayerCharacterData& character, const ItemCraft& itemCraft) const override;
  void DecreaseCurrenciesWhenCraftItem(IPlayerCharacterData& character, const ItemCraft& itemCraft) const override;
  bool CurrenciesEnoughToCreateGuild(const IPlayerCharacterData& character,
                                     const SocialSystemSetting& setting) const override;
  void DecreaseCurrenciesWhenCreateGuild(IPlayerCharacterData& character,
                                         const SocialSystemSetting& setting) const override;
  // Returned by value as a Reward, the form RewardExp and RewardCurrencies take in.
  Reward MakeMonsterReward(const MonsterCharacter& monster) const override;
  Reward MakeQuestReward(const Quest& quest) const override;

  // ---- weight, slots, speeds (DefaultGameplayRule.cpp) ----------------------------------------
  // Equipped and carried items by weight x amount, plus each occupied hand of the active weapon
  // set once (without its amount).
  float GetTotalWeight(const ICharacterData& character, const CharacterStats& stats) const override;
  // stats.weightLimit.
  float GetLimitWeight(const ICharacterData& character, const CharacterStats& stats) const override;
  // Occupied inventory slots.
  int16_t GetTotalSlot(const ICharacterData& character, const CharacterStats& stats) const override;
  // stats.slotLimit plus the game instance's baseSlotLimit, truncated toward zero.
  int16_t GetLimitSlot(const ICharacterData& character, const CharacterStats& stats) const override;
  // 1 without maximum durability; else by the durability share q: q > 0.5 -> 1, > 0.3 -> 0.75,
  // > 0.15 -> 0.5, > 0.05 -> 0.25, else 0.
  float GetEquipmentStatsRate(const CharacterItem& characterItem) const override;
  // The speed getters never read gameEntity, so null is fine here. The parameter belongs to the
  // overridden signature.
  float GetSprintMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const override;
  float GetWalkMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const override;
  float GetBuildMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const override;
  float GetCrouchMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const override;
  float GetCrawlMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const override;
  float GetSwimMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const override;
  float GetStrafeMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const override;
  float GetMinVelocityToJumpFromCar() const override;

  // Walks the tunables in a fixed order, giving the visitor each name with a reference to its
  // member. A new tunable has to be added here too, or visitors will not see it and it keeps its
  // initializer.
  template <class V>
  void Fields(V& v) {
    // Base fields come first, so a visitor that depends on order meets them before those of this
    // class.
    BaseGameplayRule::Fields(v);
    // The visitor must accept at least int16_t, int32_t, float and bool references, as all four
    // occur in the list.
    v("increaseStatPointEachLevel", increaseStatPointEachLevel);
    v("increaseSkillPointEachLevel", increaseSkillPointEachLevel);
    v("expLostPercentageWhenDeath", expLostPercentageWhenDeath);
    v("staminaRecoveryPerSeconds", staminaRecoveryPerSeconds);
    v("staminaDecreasePerSeconds", staminaDecreasePerSeconds);
    v("moveSpeedRateWhileSprinting", moveSpeedRateWhileSprinting);
    v("moveSpeedRateWhileWalking", moveSpeedRateWhileWalking);
    v("moveSpeedRateWhileBuilding", moveSpeedRateWhileBuilding);
    v("moveSpeedRateWhileCrouching", moveSpeedRateWhileCrouching);
    v("moveSpeedRateWhileCrawling", moveSpeedRateWhileCrawling);
    v("moveSpeedRateWhileSwimming", moveSpeedRateWhileSwimming);
    v("moveSpeedRateWhileStrafe", moveSpeedRateWhileStrafe);
    v("hungryWhenFoodLowerThan", hungryWhenFoodLowerThan);
    v("thirstyWhenWaterLowerThan", thirstyWhenWaterLowerThan);
    v("foodDecreasePerSeconds", foodDecreasePerSeconds);
    v("waterDecreasePerSeconds", waterDecreasePerSeconds);
    v("hpRecoveryRatePerSeconds", hpRecoveryRatePerSeconds);
    v("mpRecoveryRatePerSeconds", mpRecoveryRatePerSeconds);
    v("hpDecreaseRatePerSecondsWhenHungry", hpDecreaseRatePerSecondsWhenHungry);
    v("mpDecreaseRatePerSecondsWhenHungry", mpDecreaseRatePerSecondsWhenHungry);
    v("hpDecreaseRatePerSecondsWhenThirsty", hpDecreaseRatePerSecondsWhenThirsty);
    v("mpDecreaseRatePerSecondsWhenThirsty", mpDecreaseRatePerSecondsWhenThirsty);
    // These twelve durability entries are all float, so a name paired with the wrong member would
    // still compile. Check both halves of the line when editing.
    v("normalDecreaseWeaponDurability", normalDecreaseWeaponDurability);
    v("normalDecreaseShieldDurability", normalDecreaseShieldDurability);
    v("normalDecreaseArmorDurability", normalDecreaseArmorDurability);
    v("blockedDecreaseWeaponDurability", blockedDecreaseWeaponDurability);
    v("blockedDecreaseShieldDurability", blockedDecreaseShieldDurability);
    v("blockedDecreaseArmorDurability", blockedDecreaseArmorDurability);
    v("criticalDecreaseWeaponDurability", criticalDecreaseWeaponDurability);
    v("criticalDecreaseShieldDurability", criticalDecreaseShieldDurability);
    v("criticalDecreaseArmorDurability", criticalDecreaseArmorDurability);
    v("missDecreaseWeaponDurability", missDecreaseWeaponDurability);
    v("missDecreaseShieldDurability", missDecreaseShieldDurability);
    v("missDecreaseArmorDurability", missDecreaseArmorDurability);
    v("alwaysHitWhenCriticalOccurs", alwaysHitWhenCriticalOccurs);
    v("minVelocityToJumpFromCar", minVelocityToJumpFromCar);
    v("fallDamageMinDistance", fallDamageMinDistance);
    v("fallDamageMaxDistance", fallDamageMaxDistance);
    v("recoverHpWhenLevelUp", recoverHpWhenLevelUp);
    v("recoverMpWhenLevelUp", recoverMpWhenLevelUp);
    v("recoverFoodWhenLevelUp", recoverFoodWhenLevelUp);
    v("recoverWaterWhenLevelUp", recoverWaterWhenLevelUp);
    v("recoverStaminaWhenLevelUp", recoverStaminaWhenLevelUp);
  }

 private:
  // The weapon, shield and armor amounts for an outcome.
  struct DurabilityAmounts {
    // The order weapon, shield, armor matters: GetDecreaseDurabilityAmount fills the struct by
    // position, and swapped members would silently swap the wear.
    float weapon = 0;
    float shield = 0;
    float armor = 0;
  };
  // Miss, critical and blocked have their own amounts; every other outcome gets the normal ones.
  DurabilityAmounts GetDecreaseDurabilityAmount(CombatAmountType combatAmountType) const;
  // Touches only hands whose item is a weapon, so a shield in the other hand is unaffected.
  static void DecreaseEquipWeaponsDurability(ICharacterData& character, float amount);
  // The counterpart for hands holding a shield; both go through DecreaseHandsDurability and differ
  // only in the test they pass.
  static void DecreaseEquipShieldsDurability(ICharacterData& character, float amount);
  // Wears the hands of the active weapon set whose item is of the kind `isKind` picks.
  static void DecreaseHandsDurability(ICharacterData& character, float amount, bool (*isKind)(const CharacterItem&));
  // Covers the list of worn items, not the hands, and removes a broken item from the list where a
  // hand would get an empty record instead.
  static void DecreaseEquipItemsDurability(ICharacterData& character, float amount);
  // Wears the item in place; `destroy` when it broke and its equipment is destroyed when broken.
  static CharacterItem& DecreaseDurability(CharacterItem& characterItem, float amount, bool& destroy);
};
