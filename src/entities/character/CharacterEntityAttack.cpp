// The weapon attack: the owning client's request, the server's acceptance, the routine every
// peer runs, the hit itself, ammo, aim and the animation data the routines read.
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IAmmoItem.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/DamageInfo.h"
#include "definitions/stats/GameDataHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/character/CharacterActionParts.h"
#include "entities/character/CharacterEntity.h"
#include "entities/models/BaseCharacterModel.h"

namespace Varkendel {

// ---- requests -----------------------------------------------------------------------------------

bool CharacterEntity::ValidateRequestAttack(bool isLeftHand) {
  if (!CanAttack()) return false;
  const double now = Engine::Time::UnscaledTime();
  if (now - lastActionTime < ACTION_DELAY) return false;
  // The time is stamped before the ammo check, so an attempt with no ammo also starts the delay
  // and a held button cannot repeat the message at once.
  lastActionTime = now;
  const CharacterItemPtr weapon = CharacterDataExtension::GetAvailableWeapon(*this, isLeftHand);
  if (!ValidateAmmo(weapon.get(), 1)) {
    QueueGameMessage(GameMessage::Type::NoAmmo);
    return false;
  }
  return true;
}

// The checks run here first, so a request that would be refused for delay or ammo costs no remote
// call. The server repeats its own checks.
bool CharacterEntity::CallServerAttack(bool isLeftHand) {
  if (!ValidateRequestAttack(isLeftHand)) return false;
  return CallWhenSpawned("ServerAttack", isLeftHand);
}

bool CharacterEntity::CallAllPlayAttackAnimation(bool isLeftHand, uint8_t animationIndex) {
  return CallWhileAlive("AllPlayAttackAnimation", isLeftHand, animationIndex);
}

// The server keeps its own clock, apart from the lastActionTime used by the request side. Time is
// written on acceptance alone, so refused requests do not lengthen the wait. If the delay were
// 0.2, requests at 10.0, 10.1 and 10.25 would be accepted, refused and accepted.
bool CharacterEntity::AcceptServerActionRequest() {
  const double now = Engine::Time::UnscaledTime();
  if (now - serverLastActionTime_ < ACTION_DELAY) return false;
  serverLastActionTime_ = now;
  return true;
}

void CharacterEntity::ServerAttackCall(bool isLeftHand) {
  // CanAttack stands first so that a request refused by it leaves the action clock untouched.
  if (!CanAttack() || !AcceptServerActionRequest()) return;
  ServerAttack(isLeftHand);
}

// No damage is dealt and no ammo is spent here. The server picks the animation and checks ammo,
// then sends the index so that peers running the routine play the same one. Damage and ammo follow
// hit by hit in ApplyAttack.
void CharacterEntity::ServerAttack(bool isLeftHand) {
  if (!CanAttack()) return;
  AnimActionType type = AnimActionType::None;
  int32_t dataId = 0;
  CharacterItemPtr weapon;
  GetAttackingData(isLeftHand, type, dataId, weapon);
  int32_t animationIndex = 0;
  float speed = 1, total = 0;
  std::vector<float> triggers;
  GetRandomAnimationData(type, dataId, animationIndex, speed, triggers, total);
  if (!ValidateAmmo(weapon.get(), 1)) return;
  isAttackingOrUsingSkill = true;
  // The index travels as one byte, so it must lie between 0 and 255.
  CallAllPlayAttackAnimation(isLeftHand, static_cast<uint8_t>(animationIndex));
}

void CharacterEntity::GetAttackingData(bool& isLeftHand, AnimActionType& animActionType, int32_t& animationDataId,
                                       CharacterItemPtr& weapon) {
  // isLeftHand is a reference, so the weapon is looked up first and the action type is then taken
  // from the value the lookup leaves. Without a weapon type the data id is 0.
  weapon = CharacterDataExtension::GetAvailableWeapon(*this, isLeftHand);
  const WeaponType* weaponType = WeaponTypeOf(weapon.get());
  animationDataId = weaponType ? weaponType->DataId() : 0;
  animActionType = isLeftHand ? AnimActionType::AttackLeftHand : AnimActionType::AttackRightHand;
}

void CharacterEntity::AllPlayAttackAnimation(bool isLeftHand, uint8_t animationIndex) {
  // Nobody waits for the routine. It ends by itself or through CancelAttack, and RunActionRoutine
  // swallows what it throws.
  AttackRoutine(isLeftHand, animationIndex).Forget();
}

// ---- the routine --------------------------------------------------------------------------------

Engine::Delay CharacterEntity::ActionDelay(float seconds, float speed, const Engine::CancellationToken& token) {
  // Speed divides the time, so it must be above zero: 0.5 seconds at speed 2 gives 250 ms.
  // Fractions of a millisecond are cut off.
  const double ms = static_cast<double>(seconds) / static_cast<double>(speed) * 1000.0;
  return Engine::Delay(static_cast<int64_t>(ms), token);
}

Engine::Task<> CharacterEntity::AttackRoutine(bool isLeftHand, uint8_t animationIndex) {
  return RunActionRoutine(&CharacterEntity::attackCancellationTokenSource_,
                          [this, isLeftHand, animationIndex](Engine::CancellationToken token) {
                            return AttackSteps(isLeftHand, animationIndex, std::move(token));
                          });
}

Engine::Task<> CharacterEntity::AttackSteps(bool isLeftHand, uint8_t animationIndex, Engine::CancellationToken token) {
  AnimActionType type = AnimActionType::None;
  int32_t dataId = 0;
  CharacterItemPtr weapon;
  GetAttackingData(isLeftHand, type, dataId, weapon);
  float animSpeedRate = 1, totalDuration = 0;
  std::vector<float> triggerDurations;
  GetAnimationData(type, dataId, animationIndex, animSpeedRate, triggerDurations, totalDuration);
  // The states are set before the speed rates below, because those calls and PlayActionOnModels
  // read the animActionType member, not the local type.
  SetAttackActionStates(type, dataId);
  // Damage info and amounts are taken once, before the first wait, so the hits of one swing share
  // the same base values even when the stats change meanwhile.
  const DamageInfo damageInfo = CharacterDataExtension::GetWeaponDamageInfo(*this, isLeftHand);
  const DamageAmounts damageAmounts = GetWeaponDamages(isLeftHand);
  moveSpeedRateWhileAttackOrUseSkill = GetMoveSpeedRateWhileAttackOrUseSkill(animActionType, nullptr);
  // The animation's own rate is multiplied by the attack speed, and the product drives both the
  // animation and the hit timing. A rate of 1.5 at attack speed 2 gives 3.
  animSpeedRate *= GetAnimSpeedRate(animActionType);
  // A peer that is no client skips the animation but still goes through the same waits, so its
  // hits fall at the same points of the action.
  if (BaseCharacterEntity::IsClient()) PlayActionOnModels(animationIndex, animSpeedRate);
  // The callback holds this frame's locals by reference. That works because the frame stays
  // suspended here until PlayActionHits has finished; handing the callback to something that
  // outlives the wait would leave it dangling.
  co_await PlayActionHits(
      totalDuration, std::move(triggerDurations), animSpeedRate, std::move(token), [&](int32_t hitIndex) {
        // The aim is worked out anew for each hit, so a later hit follows a target that has moved
        // since the first.
        const Engine::Vector3 aim = HitAimPosition(damageInfo, isLeftHand, damageInfo.GetDistance());
        bool overridden = false;
        // The loop does not stop at the first override, so each learned skill gets its OnAttack
        // call. One true result is enough to suppress the default attack and the onAttackRoutine
        // hook.
        for (size_t i = 0; i < skills.Count(); ++i) {
          const CharacterSkillPtr& learned = skills[i];
          if (!learned || learned->level < 1) continue;
          const BaseSkill* skill = learned->GetSkill();
          if (skill && skill->OnAttack(this, learned->level, isLeftHand, weapon.get(), hitIndex, damageAmounts, aim))
            overridden = true;
        }
        if (overridden) return;
        if (onAttackRoutine) onAttackRoutine(isLeftHand, weapon.get(), hitIndex, damageAmounts, aim);
        // Each hit starts from the attack's own table: one hit's ammo bonus never carries over.
        ApplyAttack(isLeftHand, weapon, damageInfo, damageAmounts, aim);
      });
}

void CharacterEntity::ApplyAttack(bool isLeftHand, const CharacterItemPtr& weapon, const DamageInfo& damageInfo,
                                  DamageAmounts damageAmounts, const Engine::Vector3& aimPosition) {
  // Ammo is spent on the server alone. Other peers launch with the plain table, without the ammo
  // bonus.
  if (BaseCharacterEntity::IsServer()) {
    DamageAmounts increaseDamages;
    // False also covers weapons that need no ammo, and a magazine shot succeeds with an empty
    // bonus, so the table is merged just when there is something to add.
    if (ReduceAmmo(weapon, isLeftHand, increaseDamages, 1) && !increaseDamages.empty())
      GameDataHelpers::CombineDamages(damageAmounts, increaseDamages);
  }
  int32_t launches = 1;
  Engine::Vector2 stagger{0, 0};
  if (const IWeaponItem* item = weapon ? weapon->GetWeaponItem() : nullptr) {
    // Spread counts the extra launches: 0 gives one and 4 gives five. They all belong to one hit,
    // which asks for a single unit of ammo.
    launches = item->GetFireSpread() + 1;
    stagger = item->GetFireStagger();
  }
  for (int32_t i = 0; i < launches; ++i) {
    // Each launch rolls its own offset on x and y. A stagger of 0.5 gives values between -0.5 and
    // 0.5, and bare hands keep zero stagger.
    const Engine::Vector3 spread{Engine::Random::Range(-stagger.x, stagger.x),
                                 Engine::Random::Range(-stagger.y, stagger.y), 0};
    // Each launch writes the hit point and spends the pierce budget on its own copy.
    DamageInfo launch = damageInfo;
    launch.LaunchDamageEntity(&damageAttacker_, isLeftHand, weapon.get(), damageAmounts, nullptr, 0, aimPosition,
                              spread);
  }
}

// ---- ammo ---------------------------------------------------------------------------------------

bool CharacterEntity::ValidateAmmo(const ::CharacterItem* weapon, int16_t amount) {
  const WeaponType* weaponType = WeaponTypeOf(weapon);
  // Bare hands and weapons without a required ammo type pass, whatever the amount.
  if (!weapon || !weaponType || !weaponType->requireAmmoType) return true;
  // A capacity above zero means the rounds are counted in the weapon itself. Otherwise the carried
  // ammo items are counted.
  if (weapon->GetWeaponItem()->GetAmmoCapacity() > 0) return weapon->ammo >= amount;
  return CharacterInventoryExtension::CountAmmos(this, weaponType->requireAmmoType) >= amount;
}

bool CharacterEntity::ReduceAmmo(const CharacterItemPtr& weapon, bool isLeftHand, DamageAmounts& increaseDamages,
                                 int16_t amount) {
  // Cleared first, so the caller never reads an old bonus, whichever way this call returns.
  increaseDamages.clear();
  const WeaponType* weaponType = WeaponTypeOf(weapon.get());
  if (!weapon || !weaponType || !weaponType->requireAmmoType) return false;
  if (weapon->GetWeaponItem()->GetAmmoCapacity() > 0) {
    if (weapon->ammo < amount) return false;
    CharacterItemPtr updated = weapon->Clone();
    updated->ammo = static_cast<int16_t>(updated->ammo - amount);
    EquipWeaponsPtr set = std::make_shared<::EquipWeapons>(*EquipWeapons());
    (isLeftHand ? set->leftHand : set->rightHand) = updated;
    SetEquipWeapons(set);
    // A magazine shot reports success with an empty bonus, since no ammo item is at hand to supply
    // one.
    return true;
  }
  CharacterInventoryExtension::DecreasedAmmos decreased;
  if (!CharacterInventoryExtension::DecreaseAmmos(*this, weaponType->requireAmmoType, amount, decreased)) return false;
  CharacterInventoryExtension::FillEmptySlots(*this, true);
  // When the amount was drawn from several stacks, the first one alone decides the bonus. An empty
  // list or a null item gives none.
  const CharacterItemPtr first = decreased.empty() ? nullptr : decreased.front().first;
  if (const IAmmoItem* ammoItem = first ? first->GetAmmoItem() : nullptr)
    GameDataHelpers::CombineDamages(ammoItem->GetIncreaseDamages(), increaseDamages, first->level, 1);
  return true;
}

// ---- aim ----------------------------------------------------------------------------------------

Engine::Vector3 CharacterEntity::GetDefaultAttackAimPosition(bool isLeftHand) {
  const DamageInfo info = CharacterDataExtension::GetWeaponDamageInfo(*this, isLeftHand);
  return GetDefaultAttackAimPosition(info, isLeftHand);
}

// On the server, a target that the owner's connection does not subscribe to counts as no target,
// so the default aim cannot point at something the owner is not being shown. Characters without an
// owner connection, and targets without a network identity, skip this test.
BaseGameEntity* CharacterEntity::GetObservedTargetEntity() const {
  BaseGameEntity* target = GetTargetEntity();
  if (!target || !BaseCharacterEntity::IsServer()) return target;
  const Engine::ConnectionId owner = OwnerConnectionId();
  const Engine::NetworkIdentity* identity = target->Identity();
  if (owner == Engine::kNoConnection || !identity) return target;
  return identity->Subscribers().count(owner) > 0 ? target : nullptr;
}

Engine::Vector3 CharacterEntity::GetDefaultAttackAimPosition(const DamageInfo& damageInfo, bool isLeftHand) {
  // The target's own aim point comes first, then its plain position. The forward aim below is used
  // when no observed target is left.
  if (BaseGameEntity* target = GetObservedTargetEntity()) {
    if (auto* damageable = dynamic_cast<DamageableEntity*>(target))
      if (Engine::Transform* aim = damageable->OpponentAimTransform()) return aim->Position();
    return target->GetTransform().Position();
  }
  Engine::Transform* from = damageInfo.GetDamageTransform(damageAttacker_, isLeftHand);
  // Without a damage transform the character's own position is the start. From (0, 1, 0), facing
  // along z with a distance of 10, the aim is (0, 1, 10).
  const Engine::Vector3 origin = from ? from->Position() : GetTransform().Position();
  return origin + GetTransform().Forward() * damageInfo.GetDistance();
}

Engine::Vector3 CharacterEntity::ClampPosition(const Engine::Vector3& position, float distance) const {
  const Engine::Vector3 origin = GetTransform().Position();
  const Engine::Vector3 offset = position - origin;
  const float length = offset.magnitude();
  // Points within reach are returned unchanged. The zero test also protects the division below
  // when the position equals the origin.
  if (length <= distance || length <= 0) return position;
  // The direction is kept and the length cut. A point 10 away with a distance of 4 is scaled by
  // 0.4, and a negative distance gives the origin.
  return origin + offset * (std::max(distance, 0.0f) / length);
}

// ---- animation data -----------------------------------------------------------------------------

namespace {
// These defaults stand when there is no model or no matching animation. One trigger at 0 and a
// total of 0 make PlayActionHits strike once without a real wait.
void StartValues(int32_t& index, float& rate, std::vector<float>& triggers, float& total) {
  index = 0;
  rate = 1;
  triggers.assign(1, 0.0f);
  total = 0;
}
}  // namespace

void CharacterEntity::GetRandomAnimationData(AnimActionType type, int32_t dataId, int32_t& animationIndex,
                                             float& animSpeedRate, std::vector<float>& triggerDurations,
                                             float& totalDuration) {
  StartValues(animationIndex, animSpeedRate, triggerDurations, totalDuration);
  BaseCharacterModel* model = CharacterModel();
  if (!model) return;
  switch (type) {
    case AnimActionType::SkillRightHand:
    case AnimActionType::SkillLeftHand:
      // Skill animations take no index here, so animationIndex keeps its starting 0.
      model->GetSkillActivateAnimation(dataId, animSpeedRate, triggerDurations, totalDuration);
      break;
    case AnimActionType::AttackRightHand:
      model->GetRandomRightHandAttackAnimation(dataId, animationIndex, animSpeedRate, triggerDurations, totalDuration);
      break;
    case AnimActionType::AttackLeftHand:
      model->GetRandomLeftHandAttackAnimation(dataId, animationIndex, animSpeedRate, triggerDurations, totalDuration);
      break;
    default: break;
  }
  // A model may hand back an empty list. PlayActionHits loops over the triggers, so without this
  // entry the action would run and never hit.
  if (triggerDurations.empty()) triggerDurations.assign(1, 0.0f);
}

// The index is given, not drawn, so a peer that received it looks up the same animation the server
// chose.
void CharacterEntity::GetAnimationData(AnimActionType type, int32_t dataId, int32_t animationIndex,
                                       float& animSpeedRate, std::vector<float>& triggerDurations,
                                       float& totalDuration) {
  int32_t unused = 0;
  StartValues(unused, animSpeedRate, triggerDurations, totalDuration);
  BaseCharacterModel* model = CharacterModel();
  if (!model) return;
  switch (type) {
    case AnimActionType::AttackRightHand:
      model->GetRightHandAttackAnimation(dataId, animationIndex, animSpeedRate, triggerDurations, totalDuration);
      break;
    case AnimActionType::AttackLeftHand:
      model->GetLeftHandAttackAnimation(dataId, animationIndex, animSpeedRate, triggerDurations, totalDuration);
      break;
    case AnimActionType::SkillRightHand:
    case AnimActionType::SkillLeftHand:
      model->GetSkillActivateAnimation(dataId, animSpeedRate, triggerDurations, totalDuration);
      break;
    case AnimActionType::ReloadRightHand:
      model->GetRightHandReloadAnimation(dataId, animSpeedRate, triggerDurations, totalDuration);
      break;
    case AnimActionType::ReloadLeftHand:
      model->GetLeftHandReloadAnimation(dataId, animSpeedRate, triggerDurations, totalDuration);
      break;
    default: break;
  }
  if (triggerDurations.empty()) triggerDurations.assign(1, 0.0f);
}

float CharacterEntity::GetAnimSpeedRate(AnimActionType type) const {
  // Skills and reloads run at their animation's own rate. Attack speed scales the two attack
  // types.
  return type == AnimActionType::AttackRightHand || type == AnimActionType::AttackLeftHand ? GetAttackSpeed() : 1.0f;
}

float CharacterEntity::GetAttackSpeed() const {
  const CharacterDataCache* caches = Caches();
  const float speed = caches ? caches->AtkSpeed() : 0.0f;
  // The floor covers missing caches as well, which read as 0. It keeps this factor above zero for
  // the division in ActionDelay; at 0.1 the waits are ten times as long.
  return std::max(speed, 0.1f);
}

// The sum starts from an empty table, so adding the cached increases does not touch the weapon's
// own damage.
DamageAmounts CharacterEntity::GetWeaponDamages(bool& isLeftHand) {
  DamageAmounts result;
  GameDataHelpers::CombineDamages(result, CharacterDataExtension::GetWeaponDamage(*this, isLeftHand));
  if (const CharacterDataCache* caches = Caches()) GameDataHelpers::CombineDamages(result, caches->IncreaseDamages());
  return result;
}

// ---- cancelling ---------------------------------------------------------------------------------

void CharacterEntity::CancelAttack() {
  // Cancelling just signals the token. The slot stays filled until RunActionRoutine resumes and
  // empties it, so a new attack cannot start before that. With no attack running, nothing happens.
  if (attackCancellationTokenSource_ && !attackCancellationTokenSource_->IsCancellationRequested())
    attackCancellationTokenSource_->Cancel();
}

void CharacterEntity::CancelReload() {
  // As with attacks, the source is left in its slot for the routine to remove.
  if (reloadCancellationTokenSource_ && !reloadCancellationTokenSource_->IsCancellationRequested())
    reloadCancellationTokenSource_->Cancel();
}

void CharacterEntity::CancelSkill() {
  if (skillCancellationTokenSource_ && !skillCancellationTokenSource_->IsCancellationRequested())
    skillCancellationTokenSource_->Cancel();
}

void CharacterEntity::QueueGameMessage(GameMessage::Type type) {
  if (!IsOwnerClient()) return;
  // A message equal to the one at the front of the queue is dropped, so repeated attempts without
  // ammo do not pile up.
  if (!pushingGameMessages_.empty() && pushingGameMessages_.front() == type) return;
  pushingGameMessages_.push_back(type);
}

}  // namespace Varkendel
