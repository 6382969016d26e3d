#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "kinds/types/GameEntityTypes.h"

class BaseSkill;
class IPetItem;

// What a summon record stands for (one byte in saves and on the wire).
#define SUMMON_TYPE_VALUES(X) X(None, 0) X(Skill, 1) X(Pet, 2)
enum class SummonType : uint8_t { SUMMON_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(SummonType, SUMMON_TYPE_VALUES);
#undef SUMMON_TYPE_VALUES

// A monster summoned by a skill or a pet called out of its item, with the link to its live
// entity. The stored level, exp and pools follow the live entity while it exists here.
class CharacterSummon {
 public:
  SummonType type = SummonType::None;
  int32_t dataId = 0;
  float summonRemainsDuration = 0;
  uint32_t objectId = 0;  // network object id of the live monster; cleared on records from outside
  int16_t level = 0;
  int32_t exp = 0;
  int32_t currentHp = 0;
  int32_t currentMp = 0;

  CharacterSummon() = default;

  static const CharacterSummon& Empty();
  static std::shared_ptr<CharacterSummon> Create(SummonType type, int32_t dataId);

  void MakeCache() const;
  BaseSkill* GetSkill() const;
  IPetItem* GetPetItem() const;
  Varkendel::BaseCharacterEntity* GetPrefab() const;

  // The live monster of this record on this machine, or null: the one Summon spawned, else the
  // network's spawned object under `objectId` (looked up again while none is bound, or after
  // the bound one was destroyed).
  Varkendel::BaseCharacterEntity* CacheEntity() const;
  void SetCacheEntity(Varkendel::BaseCharacterEntity* entity) { cacheEntity_ = entity; }

  // Server: spawns the monster of this record's template at the summoner's summon position and
  // rotation, owned by no connection, tells it it is summoned and keeps its object id and
  // `duration` (a pet's never runs down). Nothing happens without a template, a summoner that
  // places summons or a network to spawn on.
  void Summon(Varkendel::BaseCharacterEntity* summoner, int16_t summonLevel, float duration);
  // The same, then the live monster takes `summonExp` (and the pools, when given).
  void Summon(Varkendel::BaseCharacterEntity* summoner, int16_t summonLevel, float duration, int32_t summonExp);
  void Summon(Varkendel::BaseCharacterEntity* summoner, int16_t summonLevel, float duration, int32_t summonExp,
              int32_t summonCurrentHp, int32_t summonCurrentMp);
  // Server: a pet goes back into the summoner's inventory as a new item at the pet's level with
  // its experience, locked for the pet-dead time when the monster died and the pet-unsummon
  // time otherwise; then the live monster, if any, is destroyed. The caller removes the record.
  void UnSummon(Varkendel::BaseCharacterEntity* summoner);

  // The live entity's values when it exists, else the stored fields.
  int16_t Level() const;
  int32_t Exp() const;
  int32_t CurrentHp() const;
  int32_t CurrentMp() const;

  // Skill summons count down; then the stored fields follow the live entity.
  void Update(float deltaTime);
  // The live monster died, or a skill summon's time ran out; a pet never expires by time.
  bool ShouldRemove() const;

 private:
  mutable int32_t dirtyDataId_ = 0;
  mutable BaseSkill* cacheSkill_ = nullptr;
  mutable IPetItem* cachePetItem_ = nullptr;
  mutable Varkendel::BaseCharacterEntity* cachePrefab_ = nullptr;
  mutable Engine::Ref<Varkendel::BaseCharacterEntity> cacheEntity_;
};

using CharacterSummonPtr = std::shared_ptr<CharacterSummon>;
