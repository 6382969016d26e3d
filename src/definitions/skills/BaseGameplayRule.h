#pragma once

#include <cstdint>

#include "definitions/skills/CombatAmountType.h"
#include "definitions/skills/Reward.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/math/Vector3.h"

class BaseItem;
class BaseSkill;
class CharacterItem;
class DamageElement;
class ICharacterData;
class IPlayerCharacterData;
class MonsterCharacter;
class Quest;
class SocialSystemSetting;
struct CharacterStats;
struct ItemCraft;
struct ItemRefineLevel;
struct ItemRepairPrice;
struct NpcSellItem;

namespace Varkendel {
class BaseGameEntity;
class HarvestableEntity;
}  // namespace Varkendel

// The replaceable policy every computed number of the role-playing layer goes through. A
// project changes its balance by configuring or subclassing the rule; callers never compute
// these numbers themselves. Characters are taken as records; what only a character in play has
// (movement, position, being a monster) is read through IGameplayCharacterEntity when the
// character implements it.
class BaseGameplayRule : public Engine::DataAsset {
 public:
  // ---- combat ---------------------------------------------------------------------------------
  // Rolls critical, hit and block, in that order, from the world's random source. No attacker:
  // a miss without any draw.
  virtual bool RandomAttackHitOccurs(const ICharacterData* attacker, const ICharacterData& damageReceiver,
                                     bool& isCritical, bool& isBlocked) const = 0;
  virtual float GetHitChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const = 0;
  virtual float GetCriticalChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const = 0;
  virtual float GetCriticalDamage(const ICharacterData& attacker, const ICharacterData& damageReceiver,
                                  float damage) const = 0;
  virtual float GetBlockChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const = 0;
  virtual float GetBlockDamage(const ICharacterData& attacker, const ICharacterData& damageReceiver,
                               float damage) const = 0;
  // Null element: the game instance's default damage element.
  virtual float GetDamageReducedByResistance(const ICharacterData& damageReceiver, float damageAmount,
                                             const DamageElement* damageElement) const = 0;

  // ---- recovery and decrease, per second ------------------------------------------------------
  virtual float GetRecoveryHpPerSeconds(const ICharacterData& character) const = 0;
  virtual float GetRecoveryMpPerSeconds(const ICharacterData& character) const = 0;
  virtual float GetRecoveryStaminaPerSeconds(const ICharacterData& character) const = 0;
  virtual float GetDecreasingHpPerSeconds(const ICharacterData& character) const = 0;
  virtual float GetDecreasingMpPerSeconds(const ICharacterData& character) const = 0;
  virtual float GetDecreasingStaminaPerSeconds(const ICharacterData& character) const = 0;
  virtual float GetDecreasingFoodPerSeconds(const ICharacterData& character) const = 0;
  virtual float GetDecreasingWaterPerSeconds(const ICharacterData& character) const = 0;
  // Percent of experience lost at death.
  virtual float GetExpLostPercentageWhenDeath(const ICharacterData& character) const = 0;

  // ---- movement speed factors -----------------------------------------------------------------
  virtual float GetSprintMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const = 0;
  virtual float GetWalkMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const = 0;
  virtual float GetBuildMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const = 0;
  virtual float GetCrouchMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const = 0;
  virtual float GetCrawlMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const = 0;
  virtual float GetSwimMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const = 0;

  // ---- weight and slots -----------------------------------------------------------------------
  // Weight of everything the character carries and wears; `stats` are its total stats.
  virtual float GetTotalWeight(const ICharacterData& character, const CharacterStats& stats) const = 0;
  virtual float GetLimitWeight(const ICharacterData& character, const CharacterStats& stats) const = 0;
  // Inventory slots in use and the slot limit.
  virtual int16_t GetTotalSlot(const ICharacterData& character, const CharacterStats& stats) const = 0;
  virtual int16_t GetLimitSlot(const ICharacterData& character, const CharacterStats& stats) const = 0;

  // ---- hunger, rewards ------------------------------------------------------------------------
  virtual bool IsHungry(const ICharacterData& character) const = 0;
  virtual bool IsThirsty(const ICharacterData& character) const = 0;
  // True when at least one level was gained.
  virtual bool RewardExp(ICharacterData& character, const Reward& reward, float multiplier,
                         RewardGivenType rewardGivenType) const = 0;
  virtual void RewardCurrencies(ICharacterData& character, const Reward& reward, float multiplier,
                                RewardGivenType rewardGivenType) const = 0;

  // The factor applied to an equipment item's bonuses by its wear.
  virtual float GetEquipmentStatsRate(const CharacterItem& characterItem) const = 0;
  virtual void OnCharacterRespawn(ICharacterData& character) const = 0;
  // After a hit was applied: wears the attacker's weapons and the receiver's shields and armor.
  virtual void OnCharacterReceivedDamage(ICharacterData* attacker, ICharacterData& damageReceiver,
                                         CombatAmountType combatAmountType, int32_t damage, const CharacterItem* weapon,
                                         const BaseSkill* skill, int16_t skillLevel) const = 0;
  virtual void OnHarvestableReceivedDamage(ICharacterData* attacker, Varkendel::HarvestableEntity* damageReceiver,
                                           CombatAmountType combatAmountType, int32_t damage,
                                           const CharacterItem* weapon, const BaseSkill* skill,
                                           int16_t skillLevel) const = 0;

  // ---- gold: each check is asked first, the charge made after the operation succeeded ---------
  // A count below 1 is never enough and charges or pays nothing.
  virtual bool CurrenciesEnoughToBuyItem(const IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                         int16_t amount) const = 0;
  virtual void DecreaseCurrenciesWhenBuyItem(IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                             int16_t amount) const = 0;
  virtual void IncreaseCurrenciesWhenSellItem(IPlayerCharacterData& character, const BaseItem& item,
                                              int16_t amount) const = 0;
  virtual bool CurrenciesEnoughToRefineItem(const IPlayerCharacterData& character,
                                            const ItemRefineLevel& refineLevel) const = 0;
  virtual void DecreaseCurrenciesWhenRefineItem(IPlayerCharacterData& character,
                                                const ItemRefineLevel& refineLevel) const = 0;
  virtual bool CurrenciesEnoughToRepairItem(const IPlayerCharacterData& character,
                                            const ItemRepairPrice& repairPrice) const = 0;
  virtual void DecreaseCurrenciesWhenRepairItem(IPlayerCharacterData& character,
                                                const ItemRepairPrice& repairPrice) const = 0;
  virtual bool CurrenciesEnoughToCraftItem(const IPlayerCharacterData& character, const ItemCraft& itemCraft) const = 0;
  virtual void DecreaseCurrenciesWhenCraftItem(IPlayerCharacterData& character, const ItemCraft& itemCraft) const = 0;
  virtual bool CurrenciesEnoughToCreateGuild(const IPlayerCharacterData& character,
                                             const SocialSystemSetting& setting) const = 0;
  virtual void DecreaseCurrenciesWhenCreateGuild(IPlayerCharacterData& character,
                                                 const SocialSystemSetting& setting) const = 0;

  // ---- reward making, timing, falls -----------------------------------------------------------
  // Draws the experience, then the gold.
  virtual Reward MakeMonsterReward(const MonsterCharacter& monster) const = 0;
  virtual Reward MakeQuestReward(const Quest& quest) const = 0;
  // Seconds between two applications of the per-second recovery values.
  virtual float GetRecoveryUpdateDuration() const = 0;
  // Called when a character in play lands again; a plain record has no height and takes nothing.
  virtual void ApplyFallDamage(ICharacterData& character, const Engine::Vector3& lastGroundedPosition) const = 0;
  // The item definition's socket count; 0 when it is not equipment.
  virtual uint8_t GetItemMaxSocket(const IPlayerCharacterData& character, const CharacterItem& characterItem) const;
  virtual float GetStrafeMoveSpeedRate(const Varkendel::BaseGameEntity* gameEntity) const = 0;
  // Leaving a car faster than this kills the character (only while above 0).
  virtual float GetMinVelocityToJumpFromCar() const = 0;

  template <class V>
  void Fields(V&) {}
};
