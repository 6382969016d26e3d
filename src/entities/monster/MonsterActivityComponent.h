#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "entities/monster/BaseMonsterCharacterEntity.h"
#include "kinds/entity/BaseGameEntityComponent.h"

class BaseSkill;
class MonsterCharacter;
class ICharacterData;
class IDamageAttacker;

namespace Varkendel {

class DamageableEntity;

// The behaviour of a monster or summon, on the server only, once a frame while a client observes
// it: it wanders around its spawn position (or stays by its summoner), searches for enemies when
// it is aggressive or summoned, chases its target and gives a chase up after a while (a summon
// never does), turns to it and attacks or uses one of its record's skills once in reach.
class BaseMonsterActivityComponent : public BaseGameEntityComponent<BaseMonsterCharacterEntity> {
 public:
  MonsterCharacter* MonsterDatabase() const;
};

class MonsterActivityComponent : public BaseMonsterActivityComponent {
 public:
  static constexpr int32_t FIND_GROUND_RAYCAST_HIT_SIZE = 10;
  static constexpr float GROUND_DETECTION_DISTANCE = 100.0f;

  // ---- template settings ----
  float randomWanderDelayMin = 2.0f;
  float randomWanderDelayMax = 5.0f;
  float randomWanderDistance = 2.0f;
  float findEnemyDelay = 1.0f;
  float followTargetDuration = 5.0f;
  float turnToEnemySpeed = 800.0f;
  bool isAttackBuilding = false;
  bool isAggressiveWhileSummonerIdle = false;

  template <class V>
  void Fields(V& v) {
    v("randomWanderDelayMin", randomWanderDelayMin);
    v("randomWanderDelayMax", randomWanderDelayMax);
    v("randomWanderDistance", randomWanderDistance);
    v("findEnemyDelay", findEnemyDelay);
    v("followTargetDuration", followTargetDuration);
    v("turnToEnemySpeed", turnToEnemySpeed);
    v("isAttackBuilding", isAttackBuilding);
    v("isAggressiveWhileSummonerIdle", isAggressiveWhileSummonerIdle);
  }

  void EntityUpdate() override;

  // Movement helpers.
  void RandomWanderDestination();
  void FollowSummoner();
  void SetDestination(const Engine::Vector3& target);
  // True when the monster is busy with its target this frame.
  bool UpdateAttackEnemy(float deltaTime, const Engine::Vector3& currentPosition);
  // True when a new target was set.
  bool FindEnemy(const Engine::Vector3& currentPosition);
  float GetAttackDistance() const;
  Engine::Vector3 GetDamagePosition();
  virtual void ClearActionState();
  // Within `distance` straight, or the entity's colliders are within it of `measuringPosition`.
  bool OverlappedEntity(BaseGameEntity* entity, const Engine::Vector3& measuringPosition,
                        const Engine::Vector3& targetPosition, float distance);

  // ---- run-time state (read by tests and tools) ----
  bool StartedAggressive() const { return startedAggressive_; }
  bool StartedFollowEnemy() const { return startedFollowEnemy_; }
  float RandomedWanderDelay() const { return randomedWanderDelay_; }
  const BaseSkill* QueueSkill() const { return queueSkill_; }
  bool AlreadySetActionState() const { return alreadySetActionState_; }
  bool IsLeftHandAttacking() const { return isLeftHandAttacking_; }

 private:
  // The search armed, timed and tried; a success disarms it.
  void UpdateAggressiveSearch(float deltaTime, const Engine::Vector3& currentPosition);
  // A wander move when its pause is over; true when one was made.
  bool UpdateWander(float deltaTime);
  // The point to walk to: near the spawn position (on the ground in 3D), or by the summoner.
  Engine::Vector3 WanderPoint();
  bool IsDimension2D() const;
  static bool IsHideOrDead(const DamageableEntity& damageable);
  // The frame's work once past the observer test.
  void UpdateObserved(BaseMonsterCharacterEntity& entity);

  bool startedAggressive_ = false;
  float aggressiveElasped_ = 0;
  float randomedWanderElasped_ = 0;
  float randomedWanderDelay_ = 0;
  bool startedFollowEnemy_ = false;
  float startFollowEnemyElasped_ = 0;
  DamageableEntity* tempTargetEnemy_ = nullptr;
  BaseSkill* queueSkill_ = nullptr;
  int16_t queueSkillLevel_ = 0;
  bool alreadySetActionState_ = false;
  bool isLeftHandAttacking_ = false;
  Engine::Vector3 lastTargetPosition_{};
  // The monster as its record and as an attacker, cast once: the casts search its whole class
  // tree, and a fighting monster asks for its damage position every frame.
  const BaseMonsterCharacterEntity* castFor_ = nullptr;
  ICharacterData* asData_ = nullptr;
  IDamageAttacker* asAttacker_ = nullptr;

  static std::array<Engine::RaycastHit, FIND_GROUND_RAYCAST_HIT_SIZE> findGroundRaycastHits_;
};

// The same behaviour in 2D worlds.
class MonsterActivityComponent2D : public MonsterActivityComponent {};

}  // namespace Varkendel
