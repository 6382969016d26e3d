#pragma once

#include <cstdint>

#include "definitions/skills/AreaSkillEntityTypes.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

class BaseSkill;
class CharacterItem;
class ISkillUser;

// An area damage object to take from the pool and start.
struct AreaDamageSetup {
  Varkendel::AreaDamageEntity* prefab = nullptr;
  Engine::Vector3 position;
  Engine::Quaternion rotation = Engine::Quaternion::identity;
  ISkillUser* attacker = nullptr;
  const CharacterItem* weapon = nullptr;
  DamageDictionary damageAmounts;
  const BaseSkill* skill = nullptr;
  int16_t skillLevel = 0;
  float areaDuration = 0;
  float applyDuration = 0;
};

// An area buff object to take from the pool and start.
struct AreaBuffSetup {
  Varkendel::AreaBuffEntity* prefab = nullptr;
  Engine::Vector3 position;
  Engine::Quaternion rotation = Engine::Quaternion::identity;
  ISkillUser* applier = nullptr;
  const BaseSkill* skill = nullptr;
  int16_t skillLevel = 0;
  float areaDuration = 0;
  float applyDuration = 0;
};

// What area and resurrection skills ask of a character entity beyond ISkillUser: placing pooled
// area objects and bringing a revived character back. The character entities implement it next
// to ISkillUser; a user without it places nothing.
class ISkillEntityActions {
 public:
  virtual ~ISkillEntityActions() = default;

  // Takes an object of `setup.prefab` from the pool at the setup's pose and starts it.
  virtual void SpawnAreaDamage(const AreaDamageSetup& setup) = 0;
  virtual void SpawnAreaBuff(const AreaBuffSetup& setup) = 0;
  virtual void StopMove() = 0;
  // Tells the character's owning client that it came back to life.
  virtual void CallOwnerOnRespawn() = 0;
};
