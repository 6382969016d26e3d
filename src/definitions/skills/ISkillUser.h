#pragma once

#include <cstdint>
#include <vector>

#include "base/records/GameMessage.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "kinds/types/GameEntityTypes.h"

class BaseSkill;
class CharacterItem;
class CharacterSummon;
class ICharacterData;
class IPlayerCharacterData;
struct DamageInfo;

namespace Engine {
class Transform;
struct Vector3;
}  // namespace Engine

// What skills need of a live character beyond its record: where it stands, what it targets,
// and the world actions a skill starts (buffs, summons, mounts, damage, notices). The character
// entities implement it next to the record interfaces; skill operations that receive an entity
// find it with SkillUserOf.
class ISkillUser {
 public:
  virtual ~ISkillUser() = default;

  // The character's record (for a live entity: the entity itself).
  virtual ICharacterData& Character() = 0;
  virtual const ICharacterData& Character() const = 0;
  // The player record when the user is a player character; null for monsters and others.
  virtual IPlayerCharacterData* PlayerCharacter() = 0;
  virtual bool IsServer() const = 0;
  virtual bool IsDead() const = 0;

  // The character the user has selected, or null.
  virtual ISkillUser* TargetCharacter() = 0;
  virtual float DistanceTo(const ISkillUser& other) const = 0;
  virtual float StoppingDistance() const = 0;
  // Reach and field of view (degrees) of the user's weapon attack with that hand.
  virtual float AttackDistance(bool isLeftHand) const = 0;
  virtual float AttackFov(bool isLeftHand) const = 0;
  // Living characters other than the user within `distance`, by their relation to the user.
  virtual std::vector<ISkillUser*> FindAliveCharacters(float distance, bool findForAlly, bool findForEnemy,
                                                       bool findForNeutral) = 0;

  // Whether `weapon` holds `amount` of ammunition.
  virtual bool ValidateAmmo(const CharacterItem& weapon, int16_t amount) = 0;
  // Spends `amount` ammunition of `weapon`; the ammunition's damage bonuses go to `increaseDamages`.
  // False when nothing was spent.
  virtual bool ReduceAmmo(const CharacterItem& weapon, bool isLeftHand, int16_t amount,
                          DamageDictionary& increaseDamages) = 0;

  virtual void ApplyBuff(int32_t dataId, BuffType type, int16_t level, ISkillUser& buffApplier) = 0;
  // Spawns the monster of `summon` for this user.
  virtual void Summon(CharacterSummon& summon, int16_t summonLevel, float duration) = 0;
  virtual void UnSummon(CharacterSummon& summon) = 0;
  virtual void Mount(Varkendel::VehicleEntity* mountEntity) = 0;
  virtual void LaunchDamageEntity(const DamageInfo& damageInfo, bool isLeftHand, const CharacterItem* weapon,
                                  const DamageDictionary& damageAmounts, const BaseSkill& skill, int16_t skillLevel,
                                  const Engine::Vector3& aimPosition) = 0;
  // Sends a notice to the user's owning client (players only; others ignore it).
  virtual void SendGameMessage(GameMessage::Type type) = 0;

  virtual Engine::Transform* MovementTransform() = 0;
  // Where damage of `damageInfo` leaves the user for that hand.
  virtual Engine::Transform* DamageTransform(const DamageInfo& damageInfo, bool isLeftHand) = 0;
};

// The skill side of a character entity, or null when the entity has none.
inline ISkillUser* SkillUserOf(Varkendel::BaseCharacterEntity* entity) { return dynamic_cast<ISkillUser*>(entity); }
inline const ISkillUser* SkillUserOf(const Varkendel::BaseCharacterEntity* entity) {
  return dynamic_cast<const ISkillUser*>(entity);
}
