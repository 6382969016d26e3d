// Skill use: the owning client's request, the server's acceptance, the routine every peer runs
// with its interruptible cast, and the cast's interruption.
#include "control/models/character/BaseCharacterModel.h"
#include "data/core/GameInstance.h"
#include "data/items/IWeaponItem.h"
#include "data/items/WeaponType.h"
#include "data/skills/BaseSkill.h"
#include "data/stats/CharacterDataCache.h"
#include "data/stats/DamageInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/character/CharacterEntity.h"
#include "records/character/CharacterDataExtension.h"
#include "records/character/CharacterSkillUsage.h"

namespace Varkendel {

namespace {
// Remote calls exist once the character is spawned; before that nothing is sent.
bool OnNetwork(const CharacterEntity& character) {
  const Engine::NetworkIdentity* identity = character.Identity();
  return identity && identity->IsSpawned();
}
const BaseSkill* FindSkill(int32_t dataId) {
  BaseSkill* skill = nullptr;
  return GameInstance::Skills().TryGetValue(dataId, skill) ? skill : nullptr;
}

// The character's cached level of the skill; 0 when it has none.
int16_t CachedLevel(const CharacterEntity& character, const BaseSkill* skill) {
  const CharacterDataCache* caches = character.Caches();
  if (!caches || !skill) return 0;
  const auto it = caches->Skills().find(const_cast<BaseSkill*>(skill));
  return it == caches->Skills().end() ? 0 : it->second;
}

template <class F>
void ForEachActiveModel(CharacterEntity& character, F&& f) {
  for (BaseCharacterModel* model : {character.CharacterModel(), character.FpsModel()})
    if (model && model->IsAttached() && model->GetGameObject().ActiveInHierarchy()) f(*model);
}
}  // namespace

// ---- requests -----------------------------------------------------------------------------------

bool CharacterEntity::ValidateRequestUseSKill(int32_t skillDataId, bool isLeftHand) {
  if (!CanUseSkill()) return false;
  const double now = Engine::Time::UnscaledTime();
  if (now - lastActionTime < ACTION_DELAY) return false;
  lastActionTime = now;
  const BaseSkill* skill = FindSkill(skillDataId);
  const int16_t skillLevel = CachedLevel(*this, skill);
  if (!skill || skillLevel <= 0) return false;
  GameMessage::Type message = GameMessage::Type::None;
  if (!skill->CanUse(this, skillLevel, isLeftHand, message, false)) {
    QueueGameMessage(message);
    return false;
  }
  return true;
}

bool CharacterEntity::CallServerUseSkill(int32_t skillDataId, bool isLeftHand) {
  if (!ValidateRequestUseSKill(skillDataId, isLeftHand)) return false;
  if (!OnNetwork(*this)) return false;
  Call("ServerUseSkill", skillDataId, isLeftHand);
  return true;
}

bool CharacterEntity::CallServerUseSkill(int32_t skillDataId, bool isLeftHand, const Engine::Vector3& aim) {
  if (!ValidateRequestUseSKill(skillDataId, isLeftHand)) return false;
  if (!OnNetwork(*this)) return false;
  Call("ServerUseSkillWithAimPosition", skillDataId, isLeftHand, aim);
  return true;
}

bool CharacterEntity::CallServerSkillCastingInterrupt() {
  if (IsDead()) return false;
  if (!OnNetwork(*this)) return false;
  Call("ServerSkillCastingInterrupt");
  return true;
}

bool CharacterEntity::CallAllPlaySkillAnimation(bool isLeftHand, uint8_t animationIndex, int32_t skillDataId,
                                                int16_t skillLevel) {
  if (IsDead()) return false;
  if (!OnNetwork(*this)) return false;
  Call("AllPlayUseSkillAnimation", isLeftHand, animationIndex, skillDataId, skillLevel);
  return true;
}

bool CharacterEntity::CallAllPlaySkillAnimationWithAimPosition(bool isLeftHand, uint8_t animationIndex,
                                                               int32_t skillDataId, int16_t skillLevel,
                                                               const Engine::Vector3& aim) {
  if (IsDead()) return false;
  if (!OnNetwork(*this)) return false;
  Call("AllPlayUseSkillAnimationWithAimPosition", isLeftHand, animationIndex, skillDataId, skillLevel, aim);
  return true;
}

bool CharacterEntity::CallAllOnSkillCastingInterrupt() {
  if (IsDead()) return false;
  if (!OnNetwork(*this)) return false;
  Call("AllOnSkillCastingInterrupt");
  return true;
}

// ---- the server ---------------------------------------------------------------------------------

void CharacterEntity::ServerUseSkill(int32_t skillDataId, bool isLeftHand) {
  if (!AcceptServerActionRequest()) return;
  UseSkillFunction(skillDataId, isLeftHand, std::nullopt);
}

void CharacterEntity::ServerUseSkillWithAimPosition(int32_t skillDataId, bool isLeftHand, Engine::Vector3 aim) {
  if (!AcceptServerActionRequest()) return;
  UseSkillFunction(skillDataId, isLeftHand, aim);
}

void CharacterEntity::UseSkillFunction(int32_t skillDataId, bool isLeftHand, std::optional<Engine::Vector3> aim) {
  const BaseSkill* skill = FindSkill(skillDataId);
  const int16_t skillLevel = CachedLevel(*this, skill);
  GameMessage::Type message = GameMessage::Type::None;
  if (!CanUseSkill() || !skill || skillLevel <= 0 || !skill->CanUse(this, skillLevel, isLeftHand, message, false))
    return;
  int32_t animationIndex = 0;
  if (!PickSkillAnimation(*skill, isLeftHand, animationIndex)) return;
  // A requested aim never reaches beyond the skill's cast distance.
  if (aim) *aim = ClampPosition(*aim, skill->GetCastDistance(this, skillLevel, isLeftHand));
  PlaySkillOnAll(*skill, skillLevel, isLeftHand, animationIndex, aim);
}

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
  const auto index = static_cast<uint8_t>(animationIndex);
  if (aim) CallAllPlaySkillAnimationWithAimPosition(isLeftHand, index, skill.DataId(), skillLevel, *aim);
  else CallAllPlaySkillAnimation(isLeftHand, index, skill.DataId(), skillLevel);
}

void CharacterEntity::GetUsingSkillData(const ::BaseSkill* skill, bool& isLeftHand, AnimActionType& animActionType,
                                        int32_t& animationDataId, CharacterItemPtr& weapon) {
  animActionType = AnimActionType::None;
  animationDataId = 0;
  weapon = CharacterDataExtension::GetAvailableWeapon(*this, isLeftHand);
  if (!skill) return;
  BaseCharacterModel* model = CharacterModel();
  const SkillActivateAnimationType use =
      model ? model->UseSkillActivateAnimationType(skill) : SkillActivateAnimationType::UseActivateAnimation;
  if (use == SkillActivateAnimationType::UseActivateAnimation) {
    animActionType = isLeftHand ? AnimActionType::SkillLeftHand : AnimActionType::SkillRightHand;
    animationDataId = skill->DataId();
  } else if (use == SkillActivateAnimationType::UseAttackAnimation && skill->IsAttack()) {
    animActionType = isLeftHand ? AnimActionType::AttackLeftHand : AnimActionType::AttackRightHand;
    const IWeaponItem* item = weapon ? weapon->GetWeaponItem() : nullptr;
    const WeaponType* weaponType = item ? item->GetWeaponType() : nullptr;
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
  if (skill && skillLevel > 0) UseSkillRoutine(isLeftHand, animationIndex, skill, skillLevel, aim).Forget();
  else ClearActionStates();
}

Engine::Task<> CharacterEntity::UseSkillRoutine(bool isLeftHand, uint8_t animationIndex, const ::BaseSkill* skill,
                                                int16_t skillLevel, std::optional<Engine::Vector3> skillAimPosition) {
  if (skillCancellationTokenSource_) co_return;
  auto source = std::make_shared<Engine::CancellationTokenSource>();
  skillCancellationTokenSource_ = source;
  const std::shared_ptr<bool> alive = alive_;
  const Engine::CancellationToken token = source->Token();
  try {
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
    const DamageInfo damageInfo = CharacterDataExtension::GetWeaponDamageInfo(*this, isLeftHand);
    const DamageAmounts damageAmounts = skill->GetAttackDamages(this, skillLevel, isLeftHand);
    moveSpeedRateWhileAttackOrUseSkill = GetMoveSpeedRateWhileAttackOrUseSkill(animActionType, skill);
    animSpeedRate *= GetAnimSpeedRate(animActionType);
    isCastingSkillInterrupted = false;
    isCastingSkillCanBeInterrupted = skill->canBeInterruptedWhileCasting;
    castingSkillDuration = castingSkillCountDown = skill->GetCastDuration(skillLevel);
    if (castingSkillCountDown > 0) {
      if (BaseCharacterEntity::IsClient())
        ForEachActiveModel(*this, [&](BaseCharacterModel& m) {
          m.InstantiateEffect(skill->GetSkillCastEffect());
          m.PlaySkillCastClip(skill->DataId(), castingSkillCountDown);
        });
      Engine::Delay cast = ActionDelay(castingSkillCountDown, 1, token);
      co_await cast;
      if (!*alive) co_return;
    }
    if (BaseCharacterEntity::IsClient())
      ForEachActiveModel(*this, [&](BaseCharacterModel& m) {
        m.PlayActionAnimation(animActionType, animActionDataId, animationIndex, animSpeedRate);
      });
    float remainsDuration = totalDuration;
    for (size_t hitIndex = 0; hitIndex < triggerDurations.size(); ++hitIndex) {
      const float hitDuration = totalDuration * triggerDurations[hitIndex];
      remainsDuration -= hitDuration;
      Engine::Delay wait = ActionDelay(hitDuration, animSpeedRate, token);
      co_await wait;
      if (!*alive) co_return;
      if (BaseCharacterEntity::IsClient())
        ForEachActiveModel(*this, [&](BaseCharacterModel& m) { m.PlayWeaponLaunchEffect(animActionType); });
      Engine::Vector3 aim = GetDefaultAttackAimPosition(damageInfo, isLeftHand);
      if (skill->HasCustomAimControls() && skillAimPosition) aim = *skillAimPosition;
      else if (hasAimPosition)
        aim = BaseCharacterEntity::IsServer()
                  ? ClampPosition(aimPosition, skill->GetCastDistance(this, skillLevel, isLeftHand))
                  : aimPosition;
      const auto index = static_cast<int32_t>(hitIndex);
      if (onUseSkillRoutine) onUseSkillRoutine(skill, skillLevel, isLeftHand, weapon.get(), index, damageAmounts, aim);
      skill->ApplySkill(this, skillLevel, isLeftHand, weapon.get(), index, damageAmounts, aim);
      if (remainsDuration <= 0) break;
    }
    if (remainsDuration > 0) {
      Engine::Delay wait = ActionDelay(remainsDuration, animSpeedRate, token);
      co_await wait;
    }
  } catch (...) {  // NOLINT(bugprone-empty-catch): a cancelled or failed skill just ends
  }
  if (!*alive) co_return;
  if (skillCancellationTokenSource_ == source) skillCancellationTokenSource_.reset();
  // A later hit must not interrupt a cast that is over.
  isCastingSkillCanBeInterrupted = false;
  isCastingSkillInterrupted = false;
  castingSkillCountDown = 0;
  ClearActionStates();
}

// ---- interruption -------------------------------------------------------------------------------

void CharacterEntity::InterruptCastingSkill() {
  if (castingSkillCountDown <= 0 || !isCastingSkillCanBeInterrupted || isCastingSkillInterrupted) return;
  isCastingSkillInterrupted = true;
  CallAllOnSkillCastingInterrupt();
}

void CharacterEntity::ServerSkillCastingInterrupt() { InterruptCastingSkill(); }

void CharacterEntity::AllOnSkillCastingInterrupt() {
  isAttackingOrUsingSkill = false;
  isCastingSkillInterrupted = true;
  castingSkillDuration = castingSkillCountDown = 0;
  CancelSkill();
  ForEachActiveModel(*this, [](BaseCharacterModel& m) {
    m.StopActionAnimation();
    m.StopSkillCastAnimation();
  });
}

}  // namespace Varkendel
