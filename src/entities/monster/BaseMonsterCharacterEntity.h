#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "definitions/character/CharacterSummon.h"
#include "definitions/character/SummonEntities.h"
#include "definitions/stats/MonsterCharacter.h"
#include "definitions/world/SpawnAreaEntity.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/SyncField.h"
#include "entities/character/CharacterEntity.h"
#include "entities/monster/ReceivedDamageRecords.h"
#include "kinds/types/GameEntityTypes.h"

class BaseItem;

namespace Varkendel {

class BasePlayerCharacterEntity;
class GameArea;

// The live monster or summon: the live character whose stats come from a monster record, always
// moved by the server. The layers below know it by name and find it through the character kind's
// AsMonsterCharacterEntity; the game data also knows it as a character of the monster map kind. It keeps the damage
// each character dealt it since its last death (a summon's damage counts for its summoner), splits the kill reward and
// the drops among them, and is removed and brought back after its delays, by its spawn area or, placed in the scene, by
// a routine on the network manager. A summon follows its summoner and ends itself when the summoner is gone or dead. On
// the server a monster nobody observes does no work at all.
//
// The reward split is in BaseMonsterCharacterEntityRewards.cpp, the removal and respawn in
// BaseMonsterCharacterEntityLifecycle.cpp.
class BaseMonsterCharacterEntity : public CharacterEntity, public ISummonedMonster, public ISpawnAreaMonster {
 public:
  BaseMonsterCharacterEntity();
  ~BaseMonsterCharacterEntity() override;

  // ---- template settings ----
  std::string characterTitle;
  MonsterCharacter* characterDatabase = nullptr;
  float destroyDelay = 2.0f;
  float destroyRespawnDelay = 5.0f;

  template <class V>
  void Fields(V& v) {
    CharacterEntity::Fields(v);
    v("characterTitle", characterTitle);
    v("characterDatabase", characterDatabase);
    v("destroyDelay", destroyDelay);
    v("destroyRespawnDelay", destroyRespawnDelay);
  }

  // ---- the kind ----
  BaseMonsterCharacterEntity* AsMonsterCharacterEntity() override { return this; }
  const BaseMonsterCharacterEntity* AsMonsterCharacterEntity() const override { return this; }

  // ---- the record ----
  MonsterCharacter* CharacterDatabase() const { return characterDatabase; }
  // The record's data id; a monster's class is its record, so setting it does nothing.
  int32_t DataId() const override;
  void SetDataId(int32_t /*value*/) override {}
  // The template's title, else the record's name, else the translations' unknown title.
  std::string Title() const override;
  void SetTitle(const std::string& /*value*/) override {}
  std::string CharacterName() const override { return Title(); }
  void SetCharacterName(const std::string& /*value*/) override {}

  // ---- summoner ----
  // The summoner as cached, else looked up by the synced object id (and cached).
  CharacterEntity* GetSummoner() const;
  // Caches the summoner; the server also writes its object id (0 for none).
  void SetSummoner(CharacterEntity* summoner);
  uint32_t SummonerObjectId() const { return summonerObjectId.Value(); }
  SummonType GetSummonType() const override { return static_cast<SummonType>(summonType.Value()); }
  void SetSummonType(SummonType type) { summonType.Set(static_cast<uint8_t>(type)); }
  bool IsSummonedMonster() const { return GetSummonType() != SummonType::None; }

  // ---- spawn ----
  GameArea* SpawnArea() const { return spawnArea_; }
  const Engine::Vector3& SpawnPosition() const { return spawnPosition_; }
  void SetSpawnPosition(const Engine::Vector3& position) { spawnPosition_ = position; }
  float DestroyDelay() const { return destroyDelay; }
  float DestroyRespawnDelay() const { return destroyRespawnDelay; }

  // ---- ISpawnAreaMonster ----
  ISpawnGroundSearch* ActiveGroundSearch() override;
  void SetSpawnArea(GameArea& area, const Engine::Vector3& spawnPosition) override;
  void SetLevel(int16_t value) override { CharacterEntity::SetLevel(value); }

  // ---- ISummonedMonster (the character's own summoning of others keeps its names) ----
  using CharacterEntity::Summon;
  using CharacterEntity::UnSummon;
  void Summon(BaseCharacterEntity* summoner, SummonType type, int16_t level) override;
  void UnSummon() override;

  // Server: the level falls back to the record's default, the stat cache is rebuilt at once and
  // every pool is filled.
  void InitStats();
  // Makes `target` the target unless it is missing, this monster, dead, cannot be hurt by this
  // monster, or a live damageable target is already set (which is never replaced here).
  void SetAttackTarget(BaseGameEntity* target);

  // ---- damage records ----
  const ReceivedDamageRecords& ReceivedDamageRecordsOf() const { return receivedDamageRecords_; }
  // The players allowed to loot the drops being made (filled and cleared within the death).
  const std::vector<uint32_t>& Looters() const { return looters_; }

  // ---- stats and combat answers ----
  float GetMoveSpeed() const override;
  float GetAttackDistance(bool isLeftHand) const override;
  float GetAttackFov(bool isLeftHand) const override;
  float GetMoveSpeedRateWhileAttackOrUseSkill(AnimActionType type, const ::BaseSkill* skill) const override;
  void GetAttackingData(bool& isLeftHand, AnimActionType& animActionType, int32_t& animationDataId,
                        CharacterItemPtr& weapon) override;
  void GetUsingSkillData(const ::BaseSkill* skill, bool& isLeftHand, AnimActionType& animActionType,
                         int32_t& animationDataId, CharacterItemPtr& weapon) override;
  void NotifyEnemySpottedToAllies(CharacterEntity* enemy) override;
  void NotifyEnemySpotted(CharacterEntity* ally, CharacterEntity* attacker) override;

  // ---- death and respawn ----
  void Killed(IGameEntity* lastAttacker) override;
  // Server, dead only: the character's respawn, then it stops and stands at its spawn position.
  void Respawn() override;
  // Server: asks for a replacement (area or scene routine) and removes this one after its delay.
  void DestroyAndRespawn();

  // ---- IMapCharacter ----
  MapCharacterKind GetMapCharacterKind() const override { return MapCharacterKind::Monster; }
  uint16_t AllyId() const override { return characterDatabase ? characterDatabase->allyId : 0; }
  const IMapCharacter* Summoner() const override { return GetSummoner(); }

 protected:
  void PrepareRelatesData() override;
  void EntityAwake() override;
  void SetupNetElements() override;
  void OnSetup() override;
  void EntityUpdate() override;
  void ApplyReceiveDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker,
                          const DamageAmounts& damageAmounts, const ::CharacterItem* weapon, const ::BaseSkill* skill,
                          int16_t skillLevel, CombatAmountType& combatAmountType, int32_t& totalDamage) override;
  void ReceivedDamage(const Engine::Vector3& fromPosition, IGameEntity* attacker, CombatAmountType combatAmountType,
                      int32_t damage, const ::CharacterItem* weapon, const ::BaseSkill* skill,
                      int16_t skillLevel) override;
  using CharacterEntity::ReceivedDamage;

  // The drop callback of the death: one item record of level 1, capped at the item's stack.
  void OnRandomDropItem(BaseItem* item, int16_t amount);

  Engine::SyncField<uint32_t> summonerObjectId{this};
  Engine::SyncField<uint8_t> summonType{this};

 private:
  // The character an attacker counts as: its character, or the summoner of a summoned monster.
  static CharacterEntity* CreditedCharacter(IGameEntity* attacker);
  void SplitKillReward(const Reward& reward);
  void UpdateSummon();

  // The movement's ground search, for the spawn area.
  class GroundSearch : public ISpawnGroundSearch {
   public:
    explicit GroundSearch(BaseMonsterCharacterEntity& owner) : owner_(owner) {}
    bool FindGroundedPosition(const Engine::Vector3& from, float findDistance, Engine::Vector3& result) override;

   private:
    BaseMonsterCharacterEntity& owner_;
  };

  ReceivedDamageRecords receivedDamageRecords_;
  std::vector<uint32_t> looters_;
  GameArea* spawnArea_ = nullptr;
  Engine::Vector3 spawnPosition_{};
  mutable Engine::Ref<CharacterEntity> summoner_;
  GroundSearch groundSearch_{*this};
  bool destroying_ = false;
};

}  // namespace Varkendel
