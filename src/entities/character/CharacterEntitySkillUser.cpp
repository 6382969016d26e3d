// What skills ask of a live character (ISkillUser, ISkillEntityActions) and the combat calls the
// character registers.
#include "base/pools/PoolSystem.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/DamageInfo.h"
#include "engine/core/Transform.h"
#include "engine/net/RemoteCalls.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/combat/AreaBuffEntity.h"
#include "kinds/combat/AreaDamageEntity.h"
#include "kinds/net_api/IGameNetworkManager.h"

namespace Varkendel {

// Binds each call name to its handler. Senders such as CallServerUseSkill refer to these names by
// string, so a name changed on one side only still compiles but no longer matches. The base class
// adds its own calls first.
void CharacterEntity::RegisterRemoteCalls(Engine::RemoteCalls& calls) {
  BaseCharacterEntity::RegisterRemoteCalls(calls);
  // These are requests from a client; their handlers decide on the server whether anything
  // happens.
  calls.ToServer("ServerAttack", &CharacterEntity::ServerAttackCall);
  calls.ToServer("ServerReload", &CharacterEntity::ServerReloadCall);
  calls.ToServer("ServerUseSkill", &CharacterEntity::ServerUseSkill);
  calls.ToServer("ServerUseSkillWithAimPosition", &CharacterEntity::ServerUseSkillWithAimPosition);
  calls.ToServer("ServerSkillCastingInterrupt", &CharacterEntity::ServerSkillCastingInterrupt);
  // These carry the server's decision to the clients, with what they need to replay the action,
  // such as the hand, the animation index and the skill level.
  calls.ToAllClients("AllPlayAttackAnimation", &CharacterEntity::AllPlayAttackAnimation);
  calls.ToAllClients("AllPlayReloadAnimation", &CharacterEntity::AllPlayReloadAnimation);
  calls.ToAllClients("AllPlayUseSkillAnimation", &CharacterEntity::AllPlayUseSkillAnimation);
  calls.ToAllClients("AllPlayUseSkillAnimationWithAimPosition",
                     &CharacterEntity::AllPlayUseSkillAnimationWithAimPosition);
  calls.ToAllClients("AllOnSkillCastingInterrupt", &CharacterEntity::AllOnSkillCastingInterrupt);
  // These reach only the client that owns the character.
  calls.ToOwner("TargetOnDead", &CharacterEntity::TargetOnDead);
  calls.ToOwner("TargetOnRespawn", &CharacterEntity::TargetOnRespawn);
  calls.ToOwner("TargetOnLevelUp", &CharacterEntity::TargetOnLevelUp);
}

// ---- ISkillUser ---------------------------------------------------------------------------------

IPlayerCharacterData* CharacterEntity::PlayerCharacter() { return dynamic_cast<IPlayerCharacterData*>(this); }

// Null both when there is no target and when the target isn't a skill user.
ISkillUser* CharacterEntity::TargetCharacter() { return dynamic_cast<ISkillUser*>(GetTargetEntity()); }

// Measures in three dimensions between the two transforms: from (0, 0, 0) to (3, 0, 4) is 5. A
// skill user that isn't a CharacterEntity gives 0, the same answer as one standing on this spot.
float CharacterEntity::DistanceTo(const ISkillUser& other) const {
  const auto* character = dynamic_cast<const CharacterEntity*>(&other);
  if (!character) return 0;
  return Engine::Vector3::Distance(GetTransform().Position(), character->GetTransform().Position());
}

// Forwards to the template search and converts its results to the interface that skills know. The
// list holds plain pointers to live characters, so use it at once and don't keep it across frames.
std::vector<ISkillUser*> CharacterEntity::FindAliveCharacters(float distance, bool findForAlly, bool findForEnemy,
                                                              bool findForNeutral) {
  std::vector<ISkillUser*> result;
  for (CharacterEntity* c :
       FindAliveCharacters<CharacterEntity>(distance, findForAlly, findForEnemy, findForNeutral, false, 0))
    result.push_back(c);
  return result;
}

bool CharacterEntity::ReduceAmmo(const ::CharacterItem& weapon, bool isLeftHand, int16_t amount,
                                 DamageDictionary& increaseDamages) {
  // The other overload takes an item handle, and the weapon here is a const reference, so a clone
  // is passed. Note the order: there the amount comes last, after the damages to fill in.
  return ReduceAmmo(weapon.Clone(), isLeftHand, increaseDamages, amount);
}

void CharacterEntity::ApplyBuff(int32_t buffDataId, BuffType type, int16_t buffLevel, ISkillUser& buffApplier) {
  // The buff code wants the applier as an entity. An applier that isn't one is passed on as null.
  ApplyBuff(buffDataId, type, buffLevel, dynamic_cast<IGameEntity*>(&buffApplier));
}

// The record spawns its monster beside this character (server only) and removes it again.
void CharacterEntity::Summon(CharacterSummon& summon, int16_t summonLevel, float duration) {
  summon.Summon(this, summonLevel, duration);
}
void CharacterEntity::UnSummon(CharacterSummon& summon) { summon.UnSummon(this); }

void CharacterEntity::LaunchDamageEntity(const DamageInfo& damageInfo, bool isLeftHand, const ::CharacterItem* weapon,
                                         const DamageDictionary& damageAmounts, const ::BaseSkill& skill,
                                         int16_t skillLevel, const Engine::Vector3& aim) {
  // The launch works on a local copy, so the caller's DamageInfo object keeps its values. The
  // attacker handed over is damageAttacker_, not the character itself.
  DamageInfo launch = damageInfo;
  launch.LaunchDamageEntity(&damageAttacker_, isLeftHand, weapon, damageAmounts, &skill, skillLevel, aim,
                            Engine::Vector3{});
}

void CharacterEntity::SendGameMessage(GameMessage::Type type) {
  // Addressed to the connection that owns this character. Without a game manager the message is
  // dropped.
  if (IGameNetworkManager* manager = CurrentGameManager()) manager->SendServerGameMessage(OwnerConnectionId(), type);
}

Engine::Transform* CharacterEntity::DamageTransform(const DamageInfo& damageInfo, bool isLeftHand) {
  // Asks the damage info where an attack with this hand starts, using the same damageAttacker_ as
  // the launch.
  return damageInfo.GetDamageTransform(damageAttacker_, isLeftHand);
}

// ---- ISkillEntityActions ------------------------------------------------------------------------

void CharacterEntity::SpawnAreaDamage(const AreaDamageSetup& setup) {
  // A pooled instance may have served another skill before, so Setup has to run after each fetch
  // to give it this skill's values. When the pool yields nothing, the skill goes on without an
  // area.
  auto* area = PoolSystem::GetInstance(setup.prefab, setup.position, setup.rotation);
  if (!area) return;
  area->Setup(&damageAttacker_, setup.weapon, setup.damageAmounts, setup.skill, setup.skillLevel, setup.areaDuration,
              setup.applyDuration);
}

void CharacterEntity::SpawnAreaBuff(const AreaBuffSetup& setup) {
  auto* area = PoolSystem::GetInstance(setup.prefab, setup.position, setup.rotation);
  if (!area) return;
  // Here the character itself is passed as the applier, whereas SpawnAreaDamage passes
  // damageAttacker_.
  area->Setup(this, setup.skill, setup.skillLevel, setup.areaDuration, setup.applyDuration);
}

}  // namespace Varkendel
