#pragma once

#include <cstdint>
#include <map>

#include "entities/character/CharacterEntity.h"
#include "entities/character/CharacterRecoveryData.h"
#include "kinds/entity/BaseGameEntityComponent.h"

namespace Varkendel {

// Server: every half second of real time, counts down summons, skill cooldowns, item locks and
// buffs, and applies each timed buff's recovery and damage over time, spread over its duration
// in whole points. Fractions wait per applier; an applier that is gone loses its record at the
// next tick. It waits while the character is dead or rebuilding its stats.
class CharacterSkillAndBuffComponent : public BaseGameEntityComponent<CharacterEntity> {
 public:
  static constexpr float SKILL_BUFF_UPDATE_DURATION = 0.5f;

  float updatingTime = 0;
  float deltaTime = 0;
  CharacterRecoveryData nonApplierRecoveryBuff;
  // By the applier's object id.
  std::map<uint32_t, CharacterRecoveryData> recoveryBuffs;

  void EntityUpdate() override;
  // One tick of `t` seconds (what EntityUpdate runs once half a second has gathered).
  void UpdateTick(CharacterEntity& character, float t);

 private:
  void UpdateSummons(CharacterEntity& character, float t);
  void UpdateSkillUsages(CharacterEntity& character, float t);
  void UpdateItems(CharacterEntity& character, float t);
  void UpdateBuffs(CharacterEntity& character, float t);
};

}  // namespace Varkendel
