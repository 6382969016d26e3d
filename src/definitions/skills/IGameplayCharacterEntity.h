#pragma once

#include <cstdint>

#include "definitions/character/CharacterSummon.h"
#include "definitions/skills/CombatAmountType.h"
#include "engine/core/math/Vector3.h"

class BaseSkill;
class CharacterItem;
class ICharacterData;

// What the gameplay rule reads and does on a character in play that a stored record does not
// have. A live character entity implements it next to ICharacterData; the rule finds it by
// casting the character it was given, and treats a plain record as a character that is not a
// monster, does not move and has no place in the world.
class IGameplayCharacterEntity {
 public:
  // Bits of the replicated movement flags the rule reads.
  static constexpr uint32_t MovementForward = 1;
  static constexpr uint32_t MovementBackward = 2;
  static constexpr uint32_t MovementLeft = 4;
  static constexpr uint32_t MovementRight = 8;
  static constexpr uint32_t MovementIsGrounded = 16;
  static constexpr uint32_t ExtraMovementIsSprinting = 1;

  virtual ~IGameplayCharacterEntity() = default;

  // Monsters (summons and pets included) are not rewarded or drained like players.
  virtual bool IsMonster() const = 0;
  // For a monster: how it was summoned (None for a wild one).
  virtual SummonType GetSummonType() const = 0;
  virtual uint32_t MovementState() const = 0;
  virtual uint32_t ExtraMovementState() const = 0;
  // The transform's world position.
  virtual Engine::Vector3 GetPosition() const = 0;
  // The character's received-damage notification (combat text, hooks).
  virtual void ReceivedDamage(const Engine::Vector3& fromPosition, ICharacterData* attacker,
                              CombatAmountType combatAmountType, int32_t damage, const CharacterItem* weapon,
                              const BaseSkill* skill, int16_t skillLevel) = 0;
  // Checks HP and the other values after a change; carries out the death with `causer` as its cause.
  virtual void ValidateRecovery(ICharacterData* causer) = 0;
  // The damage flash of the overlay screen (does nothing where no screen is shown).
  virtual void ShowDamageFlash() = 0;
};
