// Skill use: the owning client's request, the server's acceptance, the routine every peer runs
// with its interruptible cast, and the cast's interruption.
#include <utility>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/DamageInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "entities/character/CharacterActionParts.h"
#include "entities/character/CharacterEntity.h"
#include "entities/models/BaseCharacterModel.h"

namespace Varkendel {

namespace {
// An id that the game data doesn't know gives null. The callers here test for null before they
// read the skill, and CachedLevel turns it into level 0.
const BaseSkill* FindSkill(int32_t dataId) {
  BaseSkill* skill = nullptr;
  return GameInstance::Skills().TryGetValue(dataId, skill) ? skill : nullptr;
}

// The character's cached level of the skill; 0 when it has none.
int16_t CachedLevel(const CharacterEntity& character, const BaseSkill* skill) {
  const CharacterDataCache* caches = character.Caches();
  if (!caches || !skill) return 0;
  // The cast is needed only because the cached map is keyed by non-const pointers; the lookup
  // compares addresses and doesn't change the skill.
  const auto it = caches->Skills().find(const_cast<BaseSkill*>(skill));
  return it == caches->Skills().end() ? 0 : it->second;
}
}  // namespace

// ---- requests -----------------------------------------------------------------------------------

bool CharacterEntity::ValidateRequestUseSKill(int32_t skillDataId, bool isLeftHand) {
  // Runs the cheap checks before anything is sent. This first refusal leaves lastActionTime alone,
  // so a character that can't act doesn't push back its next request.
  if (!CanUseSkill()) return false;
  const double now = Engine::Time::UnscaledTime();
  if (now - lastActionTime < ACTION_DELAY) return false;
  // The time is stamped before the skill is looked up, so a request that fails below still uses up
  // the delay and the next one within ACTION_DELAY is refused. Unscaled time keeps the spacing
  // independent of the game's time scale.
  lastActionTime = now;
  const BaseSkill* skill = FindSkill(skillDataId);
  const int16_t skillLevel = CachedLevel(*this, skill);
  if (!skill || skillLevel <= 0) return false;
  GameMessage::Type message = GameMessage::Type::None;
  // CanUse fills in the reason for its refusal, and this is the one refusal here that the player
  // is told about. The earlier ones return without a message.
  if (!skill->CanUse(this, skillLevel, isLeftHand, message, false)) {
    QueueGameMessage(message);
    return false;
  }
  return true;
}

// False means that the request was refused locally or that CallWhenSpawned reported failure. True
// says only that it was sent: UseSkillFunction can still turn it down on the server.
bool CharacterEntity::CallServerUseSkill(int32_t skillDataId, bool isLeftHand) {
  if (!ValidateRequestUseSKill(skillDataId, isLeftHand)) return false;
  return CallWhenSpawned("ServerUseSkill", skillDataId, isLeftHand);
}

// The aim travels under a call name of its own, so a skill without an aim reaches UseSkillFunction
// as nullopt rather than as a zero position.
bool CharacterEntity::CallServerUseSkill(int32_t skillDataId, bool isLeftHand, const Engine::Vector3& aim) {
  if (!ValidateRequestUseSKill(skillDataId, isLeftHand)) return false;
  return CallWhenSpawned("ServerUseSkillWithAimPosition", skillDataId, isLeftHand, aim);
}

// Nothing is checked on this side; InterruptCastingSkill decides on the server whether a cast can
// be stopped.
bool CharacterEntity::CallServerSkillCastingInterrupt() { return CallWhileAlive("ServerSkillCastingInterrupt"); }

bool CharacterEntity::CallAllPlaySkillAnimation(bool isLeftHand, uint8_t animationIndex, int32_t skillDataId,
                                                int16_t skillLevel) {
  // The arguments must keep the order and types of AllPlayUseSkillAnimation's parameters: hand,
  // index, skill id, level. The requests to the server start with the skill id instead.
  return CallWhileAlive("AllPlayUseSkillAnimation", isLeftHand, animationIndex, skillDataId, skillLevel);
}

bool CharacterEntity::CallAllPlaySkillAnimationWithAimPosition(bool isLeftHand, uint8_t animationIndex,
                                                               int32_t skillDataId, int16_t skillLevel,
                                                               const Engine::Vector3& aim) {
  return CallWhileAlive("AllPlayUseSkillAnimationWithAimPosition", isLeftHand, animationIndex, skillDataId, skillLevel,
                        aim);
}

bool CharacterEntity::CallAllOnSkillCastingInterrupt() { return CallWhileAlive("AllOnSkillCastingInterrupt"); }

// ---- the server ---------------------------------------------------------------------------------

void CharacterEntity::ServerUseSkill(int32_t skillDataId, bool isLeftHand) {
  if (!AcceptServerActionRequest()) return;
  UseSkillFunction(skillDataId, isLeftHand, std::nullopt);
}

void CharacterEntity::ServerUseSkillWithAimPosition(int32_t skillDataId, bool isLeftHand, Engine::Vector3 aim) {
  if (!AcceptServerActionRequest()) return;
  UseSkillFunction(skillDataId, isLeftHand, aim);
}

// Repeats the client's checks against the server's own state, because the two can differ by the
// time the request arrives. A refusal here is silent: the message that CanUse fills in is dropped.
void CharacterEntity::UseSkillFunction(int32_t skillDataId, bool isLeftHand, std::optional<Engine::Vector3> aim) {
  const BaseSkill* skill = FindSkill(skillDataId);
  const int16_t skillLevel = CachedLevel(*this, skill);
  GameMessage::Type message = GameMessage::Type::None;
  if (!CanUseSkill() || !skill || skillLevel <= 0 || !skill->CanUse(this, skillLevel, isLeftHand, message, false))
    return;
  int32_t animationIndex = 0;
  // The hand is passed by reference and can come back changed. The clamp and the broadcast below
  // must therefore follow this call, so that both use the hand that was settled on.
  if (!PickSkillAnimation(*skill, isLeftHand, animationIndex)) return;
  // A requested aim never reaches beyond the skill's cast distance.
  if (aim) *aim = ClampPosition(*aim, skill->GetCastDistance(this, skillLevel, isLeftHand));
  PlaySkillOnAll(*skill, skillLevel, isLeftHand, animationIndex, aim);
}

// Chooses a random animation for the skill and reports only its index. Speed, triggers and total
// length are thrown away here, since each peer reads them again from the index in UseSkillSteps.
// False means that an attack skill lacks ammo; other skills skip that test.
bool CharacterEntity::PickSkillAnimation(const ::BaseSkill& skill, bool& isLeftHand, int32_t& animationIndex) {
  AnimActionType type = AnimActionType::None;
  int32_t dataId = 0;
  CharacterItemPtr weapon;
  GetUsingSkillData(&skill, isLeftHand, type, dataId, weapon);
  if (skill.IsAttack() && !ValidateAmmo(weapon.get(), 1)) return false;
  float speed = 1, total = 0;
  std::vector<float> triggers;
  GetRandomAnimationData(type, dataId, animationIndex, speed, triggers, total);
  return true;
}

void CharacterEntity::PlaySkillOnAll(const ::BaseSkill& skill, int16_t skillLevel, bool isLeftHand,
                                     int32_t animationIndex, const std::optional<Engine::Vector3>& aim) {
  isAttackingOrUsingSkill = true;
  // The index travels as one byte, so 0 to 255 arrive unchanged, while 256 would arrive as 0.
  // Animation lists have to stay within that range.
  const auto index = static_cast<uint8_t>(animationIndex);
  if (aim) CallAllPlaySkillAnimationWithAimPosition(isLeftHand, index, skill.DataId(), skillLevel, *aim);
  else CallAllPlaySkillAnimation(isLeftHand, index, skill.DataId(), skillLevel);
}

// Works out which animation list and weapon a skill uses. The server calls it to pick an index and
// each peer calls it again to read that index, so both must reach the same list. For example, an
// attack skill set to the attack animation, in the left hand with a weapon type of id 7, gives
// AttackLeftHand and 7.
void CharacterEntity::GetUsingSkillData(const ::BaseSkill* skill, bool& isLeftHand, AnimActionType& animActionType,
                                        int32_t& animationDataId, CharacterItemPtr& weapon) {
  animActionType = AnimActionType::None;
  animationDataId = 0;
  weapon = CharacterDataExtension::GetAvailableWeapon(*this, isLeftHand);
  // The outputs are already set by now: without a skill the caller still gets the weapon, with
  // type None and id 0.
  if (!skill) return;
  BaseCharacterModel* model = CharacterModel();
  // Without a model there is nobody to ask, so the skill's own activation animation is assumed.
  const SkillActivateAnimationType use =
      model ? model->UseSkillActivateAnimationType(skill) : SkillActivateAnimationType::UseActivateAnimation;
  if (use == SkillActivateAnimationType::UseActivateAnimation) {
    animActionType = isLeftHand ? AnimActionType::SkillLeftHand : AnimActionType::SkillRightHand;
    animationDataId = skill->DataId();
  } else if (use == SkillActivateAnimationType::UseAttackAnimation && skill->IsAttack()) {
    // A skill that asks for the attack animation but isn't an attack matches neither branch and
    // keeps None and 0.
    animActionType = isLeftHand ? AnimActionType::AttackLeftHand : AnimActionType::AttackRightHand;
    const WeaponType* weaponType = WeaponTypeOf(weapon.get());
    animationDataId = weaponType ? weaponType->DataId() : 0;
  }
}

// ---- every peer ---------------------------------------------------------------------------------

void CharacterEntity::AllPlayUseSkillAnimation(bool isLeftHand, uint8_t animationIndex, int32_t skillDataId,
                                               int16_t skillLevel) {
  PlayUseSkillFunction(isLeftHand, animationIndex, skillDataId, skillLevel, std::nullopt);
}

void CharacterEntity::AllPlayUseSkillAnimationWithAimPosition(bool isLeftHand, uint8_t animationIndex,
                                                              int32_t skillDataId, int16_t skillLevel,
                                                              Engine::Vector3 aim) {
  PlayUseSkillFunction(isLeftHand, animationIndex, skillDataId, skillLevel, aim);
}

void CharacterEntity::PlayUseSkillFunction(bool isLeftHand, uint8_t animationIndex, int32_t skillDataId,
                                           int16_t skillLevel, std::optional<Engine::Vector3> aim) {
  const BaseSkill* skill = FindSkill(skillDataId);
  // The routine is started and not awaited. If the skill or level is unusable no routine will run,
  // so the action states are cleared at once instead of leaving the character busy.
  if (skill && skillLevel > 0) UseSkillRoutine(isLeftHand, animationIndex, skill, skillLevel, aim).Forget();
  else ClearActionStates();
}

Engine::Task<> CharacterEntity::UseSkillRoutine(bool isLeftHand, uint8_t animationIndex, const ::BaseSkill* skill,
                                                int16_t skillLevel, std::optional<Engine::Vector3> skillAimPosition) {
  // The body receives the token tied to skillCancellationTokenSource_. Its arguments are captured
  // by value because this function returns while the routine may still be waiting, and its own
  // parameters are gone by then.
  return RunActionRoutine(
      &CharacterEntity::skillCancellationTokenSource_,
      [this, isLeftHand, animationIndex, skill, skillLevel, skillAimPosition](Engine::CancellationToken token) {
        return UseSkillSteps(isLeftHand, animationIndex, skill, skillLevel, skillAimPosition, std::move(token));
      },
      [this] {
        // A later hit must not interrupt a cast that is over.
        isCastingSkillCanBeInterrupted = false;
        isCastingSkillInterrupted = false;
        castingSkillCountDown = 0;
      });
}

Engine::Task<> CharacterEntity::UseSkillSteps(bool isLeftHand, uint8_t animationIndex, const ::BaseSkill* skill,
                                              int16_t skillLevel, std::optional<Engine::Vector3> skillAimPosition,
                                              Engine::CancellationToken token) {
  // The character can be destroyed while the cast is waiting. This copy of the shared flag
  // outlives it and must be taken before the first co_await.
  const std::shared_ptr<bool> alive = alive_;
  AnimActionType type = AnimActionType::None;
  int32_t dataId = 0;
  CharacterItemPtr weapon;
  GetUsingSkillData(skill, isLeftHand, type, dataId, weapon);
  float animSpeedRate = 1, totalDuration = 0;
  std::vector<float> triggerDurations;
  GetAnimationData(type, dataId, animationIndex, animSpeedRate, triggerDurations, totalDuration);
  SetUseSkillActionStates(type, dataId, skill, skillLevel);
  if (BaseCharacterEntity::IsServer()) {
    // The cooldown and the MP cost start with the action, before the cast and any hit.
    CharacterSkillUsagePtr usage = CharacterSkillUsage::Create(SkillUsageType::Skill, skill->DataId());
    usage->Use(*this, skillLevel);
    skillUsages.Add(usage);
  }
  // Damage is worked out once, before the cast, so a change of stats during the cast doesn't alter
  // these amounts. The cast distance, by contrast, is read anew at each hit.
  const DamageInfo damageInfo = CharacterDataExtension::GetWeaponDamageInfo(*this, isLeftHand);
  const DamageAmounts damageAmounts = skill->GetAttackDamages(this, skillLevel, isLeftHand);
  moveSpeedRateWhileAttackOrUseSkill = GetMoveSpeedRateWhileAttackOrUseSkill(animActionType, skill);
  animSpeedRate *= GetAnimSpeedRate(animActionType);
  // A true value left from an earlier cast would make InterruptCastingSkill ignore this one.
  isCastingSkillInterrupted = false;
  isCastingSkillCanBeInterrupted = skill->canBeInterruptedWhileCasting;
  // The duration stays as the full length, while EntityUpdate lowers the countdown each frame. The
  // wait below is a delay of its own, so the countdown serves as the sign that a cast is running.
  // A duration of 0 skips the cast.
  castingSkillDuration = castingSkillCountDown = skill->GetCastDuration(skillLevel);
  if (castingSkillCountDown > 0) {
    if (BaseCharacterEntity::IsClient())
      ForEachActiveModel(*this, [&](BaseCharacterModel& m) {
        m.InstantiateEffect(skill->GetSkillCastEffect());
        m.PlaySkillCastClip(skill->DataId(), castingSkillCountDown);
      });
    Engine::Delay cast = ActionDelay(castingSkillCountDown, 1, token);
    co_await cast;
    // Test the flag before touching any member: after the wait, this may no longer exist.
    if (!*alive) co_return;
  }
  if (BaseCharacterEntity::IsClient()) PlayActionOnModels(animationIndex, animSpeedRate);
  co_await PlayActionHits(
      totalDuration, std::move(triggerDurations), animSpeedRate, std::move(token), [&](int32_t hitIndex) {
        Engine::Vector3 aim =
            HitAimPosition(damageInfo, isLeftHand, skill->GetCastDistance(this, skillLevel, isLeftHand));
        // The aim sent with the request replaces the computed one only for skills with custom aim
        // controls. It was already clamped to the cast distance in UseSkillFunction.
        if (skill->HasCustomAimControls() && skillAimPosition) aim = *skillAimPosition;
        if (onUseSkillRoutine)
          onUseSkillRoutine(skill, skillLevel, isLeftHand, weapon.get(), hitIndex, damageAmounts, aim);
        // Each peer that plays the routine gets here, with no server check at this point. The
        // listener above has already run with the same values.
        skill->ApplySkill(this, skillLevel, isLeftHand, weapon.get(), hitIndex, damageAmounts, aim);
      });
}

// ---- interruption -------------------------------------------------------------------------------

void CharacterEntity::InterruptCastingSkill() {
  // Refuses when no cast is running, when the skill can't be interrupted, or when an interruption
  // is already under way. Setting the flag before the call means that two hits in quick succession
  // send one broadcast.
  if (castingSkillCountDown <= 0 || !isCastingSkillCanBeInterrupted || isCastingSkillInterrupted) return;
  isCastingSkillInterrupted = true;
  CallAllOnSkillCastingInterrupt();
}

void CharacterEntity::ServerSkillCastingInterrupt() { InterruptCastingSkill(); }

void CharacterEntity::AllOnSkillCastingInterrupt() {
  isAttackingOrUsingSkill = false;
  isCastingSkillInterrupted = true;
  // With the countdown at 0, InterruptCastingSkill refuses further interruptions. The states are
  // reset before the routine is cancelled, and the models are stopped last.
  castingSkillDuration = castingSkillCountDown = 0;
  CancelSkill();
  ForEachActiveModel(*this, [](BaseCharacterModel& m) {
    m.StopActionAnimation();
    m.StopSkillCastAnimation();
  });
}

}  // namespace Varkendel
