/*
 * Drives a monster on the server: each update it fights its target, looks for one, keeps near its
 * summoner or wanders. UpdateObserved picks the branch, and a true result from UpdateAttackEnemy
 * means the fight owns the frame, so searching and wandering are skipped. A fight first queues a
 * skill or plain attack, then chases until that action reaches, then stops, turns and strikes,
 * after which ClearActionState allows the next pick. The queued action, the timers and the started
 * flags carry over between frames, so an early return also decides which of them survive.
 */
#include "entities/monster/MonsterActivityComponent.h"

#include <cmath>
#include <span>
#include <vector>

#include "base/utils/PhysicUtils.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/core/GameInstance.h"
#include "definitions/save/BuildingSaveData.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/IDamageAttacker.h"
#include "definitions/stats/MonsterCharacter.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kinds/queries/PhysicFunctionsExtensions.h"

namespace Varkendel {

namespace {
// Taken off the reach before the range test, so the monster closes in further than it strictly
// must: a reach of 2 is tested as 1.5.
constexpr float kReachTolerance = 0.5f;
constexpr float kRetargetDistance = 0.5f;
constexpr float kZeroDirection = 1e-5f;
// For unit quaternions this dot product is an angle of about 0.16 degrees, below which the turn
// snaps to its goal.
constexpr float kSameRotationDot = 0.999999f;
}  // namespace

// One buffer serves all instances, so its contents hold only until the next ground search by any
// monster.
std::array<Engine::RaycastHit, MonsterActivityComponent::FIND_GROUND_RAYCAST_HIT_SIZE>
    MonsterActivityComponent::findGroundRaycastHits_{};

MonsterCharacter* BaseMonsterActivityComponent::MonsterDatabase() const {
  const BaseMonsterCharacterEntity* entity = CacheEntity();
  return entity ? entity->CharacterDatabase() : nullptr;
}

bool MonsterActivityComponent::IsDimension2D() const {
  const GameInstance* instance = GameInstance::Instance();
  return instance && instance->IsDimension2D();
}

bool MonsterActivityComponent::IsHideOrDead(const DamageableEntity& damageable) {
  return damageable.CurrentHp() <= 0 || damageable.IsHide();
}

void MonsterActivityComponent::EntityUpdate() {
  // A monster nobody observes (as on a client, where nothing has observers, or before it is set
  // up) does nothing: the cheapest test comes first, a flag in the component itself.
  if (!IsObserved()) return;
  if (BaseMonsterCharacterEntity* entity = CacheEntity()) UpdateObserved(*entity);
}

void MonsterActivityComponent::UpdateObserved(BaseMonsterCharacterEntity& entityRef) {
  BaseMonsterCharacterEntity* entity = &entityRef;
  // The methods below use CacheEntity() and MonsterDatabase() without testing for null; they rely
  // on this check and on the caller's.
  if (!IsServer() || !MonsterDatabase()) return;
  if (entity->IsDead()) {
    entity->StopMove();
    entity->SetTargetEntity(nullptr);
    return;
  }
  const float dt = entity->GetWorld().GetTime().deltaTime;
  // The part that moves may be another transform than the entity's own, so distances are measured
  // from it when there is one.
  const Engine::Transform* movementTransform = entity->MovementTransform();
  const Engine::Vector3 position =
      movementTransform ? movementTransform->Position() : entity->GetTransform().Position();
  if (CharacterEntity* summoner = entity->GetSummoner()) {
    // Returning here also skips the reset of startedFollowEnemy_ at the end, which lets a chase
    // keep its clock from frame to frame.
    if (UpdateAttackEnemy(dt, position)) return;
    UpdateAggressiveSearch(dt, position);
    const GameInstance* instance = GameInstance::Instance();
    const float minFollow = instance ? instance->minFollowSummonerDistance : 5.0f;
    if (Engine::Vector3::Distance(position, summoner->GetTransform().Position()) > minFollow) {
      FollowSummoner();
      // A search that found an enemy switched itself off. For a summon, following or wandering
      // turns it on again only if isAggressiveWhileSummonerIdle allows it.
      startedAggressive_ = isAggressiveWhileSummonerIdle;
    } else if (UpdateWander(dt)) {
      startedAggressive_ = isAggressiveWhileSummonerIdle;
    }
  } else if (entity->IsInSafeArea()) {
    // Neither fight nor search runs in a safe area, and choosing a wander point also drops the
    // target.
    RandomWanderDestination();
  } else {
    if (UpdateAttackEnemy(dt, position)) return;
    UpdateAggressiveSearch(dt, position);
    if (UpdateWander(dt)) startedAggressive_ = true;
  }
  // Reached only when no fight took the frame, so the next chase starts with a fresh clock and
  // destination.
  startedFollowEnemy_ = false;
}

void MonsterActivityComponent::UpdateAggressiveSearch(float deltaTime, const Engine::Vector3& currentPosition) {
  if (!startedAggressive_) return;
  aggressiveElasped_ += deltaTime;
  if (aggressiveElasped_ < findEnemyDelay) return;
  // The elapsed time is reset only on success, so once the delay has passed a failed search is
  // repeated on the next frame.
  if (FindEnemy(currentPosition)) {
    aggressiveElasped_ = 0;
    startedAggressive_ = false;
  }
}

// True only on the frame that picks a new point, which callers use as the moment to allow
// searching again.
bool MonsterActivityComponent::UpdateWander(float deltaTime) {
  randomedWanderElasped_ += deltaTime;
  if (randomedWanderElasped_ < randomedWanderDelay_) return false;
  randomedWanderElasped_ = 0;
  RandomWanderDestination();
  return true;
}

// ---- the target ---------------------------------------------------------------------------------

bool MonsterActivityComponent::UpdateAttackEnemy(float deltaTime, const Engine::Vector3& currentPosition) {
  BaseMonsterCharacterEntity* entity = CacheEntity();
  auto* target = dynamic_cast<DamageableEntity*>(entity->GetTargetEntity());
  tempTargetEnemy_ = target;
  if (!target) {
    ClearActionState();
    return false;
  }
  // The target is checked anew each frame because it can die, hide or become immune during a
  // chase. Returning false lets the caller search in the same frame.
  if (target == static_cast<DamageableEntity*>(entity) || IsHideOrDead(*target) ||
      !target->CanReceiveDamageFrom(entity)) {
    entity->SetTargetEntity(nullptr);
    ClearActionState();
    return false;
  }
  // The action is picked once per strike and kept through the chase, because reach and damage
  // position depend on it. The pick uses up this frame; movement starts on the next.
  if (!entity->IsPlayingActionAnimation() && !alreadySetActionState_) {
    const float maxHp = static_cast<float>(entity->MaxHp());
    const float hpRate = maxHp > 0 ? static_cast<float>(entity->CurrentHp()) / maxHp : 0;
    BaseSkill* skill = nullptr;
    int16_t level = 0;
    // A skill that already has a usage entry is given up for a plain attack, which a null
    // queueSkill_ stands for.
    if (MonsterDatabase()->RandomSkill(entity->CanUseSkill(), hpRate, skill, level) && skill &&
        CharacterDataExtension::IndexOfSkillUsage(*entity, skill->DataId(), SkillUsageType::Skill) >= 0) {
      skill = nullptr;
      level = 0;
    }
    queueSkill_ = skill;
    queueSkillLevel_ = skill ? level : int16_t{0};
    alreadySetActionState_ = true;
    isLeftHandAttacking_ = !isLeftHandAttacking_;
    return true;
  }
  const Engine::Vector3 targetPosition = target->GetTransform().Position();
  const float reach = GetAttackDistance();
  const Engine::Vector3 origin = GetDamagePosition();
  if (!OverlappedEntity(target, origin, targetPosition, reach - kReachTolerance)) {
    if (!startedFollowEnemy_) {
      startFollowEnemyElasped_ = 0;
      startedFollowEnemy_ = true;
      SetDestination(targetPosition);
      lastTargetPosition_ = targetPosition;
    } else if (Engine::Vector3::Distance(targetPosition, lastTargetPosition_) > kRetargetDistance) {
      SetDestination(targetPosition);
      lastTargetPosition_ = targetPosition;
    }
    // Only a monster without a summoner gives up a long chase. The wander call drops the target,
    // so the next frame finds none and the follow flag is reset.
    if (!entity->GetSummoner()) {
      startFollowEnemyElasped_ += deltaTime;
      if (startFollowEnemyElasped_ >= followTargetDuration) RandomWanderDestination();
    }
    return true;
  }
  startedFollowEnemy_ = false;
  entity->StopMove();
  Engine::Vector3 direction = targetPosition - currentPosition;
  const float length = direction.magnitude();
  direction = length > kZeroDirection ? direction / length : Engine::Vector3::zero;
  // With both on the same spot there is no direction to face, so the look rotation stays as it is.
  if (length > kZeroDirection) {
    if (IsDimension2D()) {
      entity->SetLookRotation(Engine::Quaternion::LookRotation(direction));
    } else {
      // Yaw is measured from the z axis and ignores height: direction (1, 0, 0) gives atan2(1, 0),
      // or 90 degrees, and (0, 0, 1) gives 0.
      const float yaw = std::atan2(direction.x, direction.z) * 57.29578f;
      const Engine::Quaternion wanted = Engine::Quaternion::Euler(0, yaw, 0);
      const Engine::Quaternion current = entity->GetLookRotation();
      // The absolute value is needed because a quaternion and its negative are the same rotation.
      // The turn may take several frames, and the strike below does not wait for it.
      const Engine::Quaternion turned =
          std::fabs(Engine::Quaternion::Dot(current, wanted)) > kSameRotationDot
              ? wanted
              : Engine::Quaternion::RotateTowards(current, wanted,
                                                  turnToEnemySpeed * entity->GetWorld().GetTime().deltaTime);
      entity->SetLookRotation(turned);
    }
  }
  if (entity->IsPlayingActionAnimation()) return true;
  // Checked again because many frames may have passed since the pick; a skill that has gained a
  // usage entry meanwhile becomes a plain attack.
  if (queueSkill_ &&
      CharacterDataExtension::IndexOfSkillUsage(*entity, queueSkill_->DataId(), SkillUsageType::Skill) < 0) {
    const Engine::Transform* aim = target->OpponentAimTransform();
    entity->CallServerUseSkill(queueSkill_->DataId(), false, aim ? aim->Position() : targetPosition);
  } else {
    entity->CallServerAttack(false);
  }
  ClearActionState();
  return true;
}

bool MonsterActivityComponent::FindEnemy(const Engine::Vector3& /*currentPosition*/) {
  BaseMonsterCharacterEntity* entity = CacheEntity();
  MonsterCharacter* database = MonsterDatabase();
  const bool summoned = entity->GetSummoner() != nullptr;
  if (database->characteristic != MonsterCharacteristic::Aggressive && !summoned) return false;
  // A target that can still be hurt is kept. The result is false, so the search stays switched on.
  if (auto* current = dynamic_cast<DamageableEntity*>(entity->GetTargetEntity());
      current && current != static_cast<DamageableEntity*>(entity) && current->CurrentHp() > 0 &&
      current->CanReceiveDamageFrom(entity))
    return false;
  const bool neutrals = summoned && isAggressiveWhileSummonerIdle;
  // The first suitable character in the query's order is taken; distances are not compared.
  for (CharacterEntity* found :
       entity->FindAliveCharacters<CharacterEntity>(database->visualRange, false, true, neutrals, false, 0)) {
    if (found == static_cast<CharacterEntity*>(entity) || found->IsDead() || !found->CanReceiveDamageFrom(entity))
      continue;
    entity->SetAttackTarget(found);
    return true;
  }
  // Buildings are considered only when no character was found.
  if (!isAttackBuilding) return false;
  const GameInstance* instance = GameInstance::Instance();
  const int32_t layer = instance ? instance->buildingLayer.LayerIndex() : -1;
  // Keeps the shift below valid and refuses layer 0 as well as the -1 of a missing game instance.
  // Layer 9, for example, gives the mask 512.
  if (layer < 1 || layer >= 32) return false;
  CharacterEntity* summoner = entity->GetSummoner();
  for (DamageableEntity* found :
       entity->FindAliveDamageableEntities<DamageableEntity>(database->visualRange, 1 << layer, false, 0)) {
    const auto* building = dynamic_cast<const IBuildingSaveData*>(found);
    if (!building || found == static_cast<DamageableEntity*>(entity) || found->CurrentHp() <= 0 ||
        !found->CanReceiveDamageFrom(entity))
      continue;
    // A summon spares what its own summoner built.
    if (summoner && building->CreatorId() == summoner->Id()) continue;
    entity->SetAttackTarget(found);
    return true;
  }
  return false;
}

float MonsterActivityComponent::GetAttackDistance() const {
  const BaseMonsterCharacterEntity* entity = CacheEntity();
  // A queued skill that is not an attack is cast from the monster's ordinary attack distance.
  if (queueSkill_ && queueSkill_->IsAttack())
    return queueSkill_->GetCastDistance(entity, queueSkillLevel_, isLeftHandAttacking_);
  return entity->GetAttackDistance(isLeftHandAttacking_);
}

Engine::Vector3 MonsterActivityComponent::GetDamagePosition() {
  BaseMonsterCharacterEntity* entity = CacheEntity();
  Engine::Transform* transform = nullptr;
  if (queueSkill_) {
    transform = queueSkill_->GetApplyTransform(entity, isLeftHandAttacking_);
  } else {
    // The two casts are repeated only when the entity changes, as this runs on each frame of a
    // fight.
    if (castFor_ != entity) {
      castFor_ = entity;
      asData_ = dynamic_cast<ICharacterData*>(entity);
      asAttacker_ = dynamic_cast<IDamageAttacker*>(entity);
    }
    if (asData_ && asAttacker_)
      transform = CharacterDataExtension::GetWeaponDamageTransform(*asData_, *asAttacker_, isLeftHandAttacking_);
  }
  return transform ? transform->Position() : entity->GetTransform().Position();
}

bool MonsterActivityComponent::OverlappedEntity(BaseGameEntity* entity, const Engine::Vector3& measuringPosition,
                                                const Engine::Vector3& targetPosition, float distance) {
  // The cheap distance test comes first. The physics query then covers a large target whose
  // position lies outside the distance while its body reaches into it; without physics functions
  // the answer is false.
  if (Engine::Vector3::Distance(measuringPosition, targetPosition) <= distance) return true;
  IPhysicFunctions* functions = CacheEntity()->FindPhysicFunctions();
  return entity && functions &&
         PhysicFunctionsExtensions::IsGameEntityInDistance(*functions, entity, measuringPosition, distance, false);
}

void MonsterActivityComponent::ClearActionState() {
  queueSkill_ = nullptr;
  queueSkillLevel_ = 0;
  alreadySetActionState_ = false;
  isLeftHandAttacking_ = false;
}

// ---- movement -----------------------------------------------------------------------------------

Engine::Vector3 MonsterActivityComponent::WanderPoint() {
  BaseMonsterCharacterEntity* entity = CacheEntity();
  if (CharacterEntity* summoner = entity->GetSummoner()) return summoner->GetSummonPosition();
  const Engine::Vector3 spawn = entity->SpawnPosition();
  // The offsets span a square around the spawn position, not the current one, so wandering does
  // not drift away. With a distance of 5, a = 0.4 and b = -1 give x + 2 and z - 5, and a corner
  // lies about 7.07 away.
  const float a = Engine::Random::Range(-1.0f, 1.0f);
  const float b = Engine::Random::Range(-1.0f, 1.0f);
  Engine::Vector3 point{spawn.x + a * randomWanderDistance, spawn.y, spawn.z};
  if (IsDimension2D()) {
    point.y = spawn.y + b * randomWanderDistance;
    return point;
  }
  point.z = spawn.z + b * randomWanderDistance;
  const GameInstance* instance = GameInstance::Instance();
  const int32_t mask = instance ? instance->GetItemDropGroundDetectionLayerMask() : -1;
  return PhysicUtils::FindGroundedPosition(point, std::span<Engine::RaycastHit>(findGroundRaycastHits_),
                                           GROUND_DETECTION_DISTANCE, mask);
}

void MonsterActivityComponent::RandomWanderDestination() {
  // Also right without a summoner, because WanderPoint then returns a point around the spawn
  // position.
  FollowSummoner();
  randomedWanderDelay_ = Engine::Random::Range(randomWanderDelayMin, randomWanderDelayMax);
}

void MonsterActivityComponent::FollowSummoner() {
  const Engine::Vector3 point = WanderPoint();
  // Without this the next update would resume the fight and replace the destination set here.
  CacheEntity()->SetTargetEntity(nullptr);
  SetDestination(point);
}

void MonsterActivityComponent::SetDestination(const Engine::Vector3& target) {
  BaseMonsterCharacterEntity* entity = CacheEntity();
  const Engine::Transform* movementTransform = entity->MovementTransform();
  const Engine::Vector3 from = movementTransform ? movementTransform->Position() : entity->GetTransform().Position();
  entity->PointClickMovement(from, target);
}

}  // namespace Varkendel
