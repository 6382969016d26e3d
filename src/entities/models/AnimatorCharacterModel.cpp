/*
 * Drives an Animator from a character's movement state and swaps its clips to suit the weapon
 * held. SetupComponent builds the override table once and fills it with the defaults;
 * SetEquipWeapons then refills it through SetupClips for each new weapon. SetupClips also resolves
 * the speed rates, which PlayMoveAnimation combines with the movement flags and writes as animator
 * parameters. The table and the rates are therefore shared state that has to be set up before
 * movement is played.
 */
#include "entities/models/AnimatorCharacterModel.h"

#include "definitions/character/ICharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "entities/models/AnimatorParameterIds.h"
#include "entities/models/AnimatorPlaceholders.h"
#include "entities/models/OverrideTable.h"

namespace Varkendel {
namespace {

// True as soon as one bit is shared, so a state carrying several flags still matches.
bool HasExtra(ExtraMovementState state, ExtraMovementState flag) {
  return (static_cast<int32_t>(state) & static_cast<int32_t>(flag)) != 0;
}

// The first positive value wins, and 1 is the last resort: given 0 and fallback 1.5 yields 1.5,
// while 0 and 0 yields 1. A rate of 0 thus means unset and cannot freeze a clip.
float RateOf(float given, float fallback) {
  if (given > 0) return given;
  return fallback > 0 ? fallback : 1.0f;
}

}  // namespace

void AnimatorCharacterModel::Awake() {
  BaseRemakeCharacterModel::Awake();
  // A content template cannot point at its own objects: what it leaves unset is found here.
  if (!animator) animator = GetGameObject().GetComponent<Engine::Animator>();
  if (!audioSource) audioSource = GetGameObject().GetComponent<Engine::AudioSource>();
  if (!baseCharacterEntity) baseCharacterEntity = GetGameObject().GetComponentInParent<BaseCharacterEntity>(true);
  SetupComponent();
}

void AnimatorCharacterModel::SetupComponent() {
  // Awake and SetEquipWeapons both come here, and whichever is first does the work. The flag is
  // set before that work, so a nested call returns at once.
  if (isSetupComponent_) return;
  isSetupComponent_ = true;
  if (!cacheAnimatorController_) cacheAnimatorController_ = MakeOverrideTable(animatorController);
  characterRagdoll_ = GetGameObject().GetComponent<ICharacterRagdoll>();
  UseOverrideTable();
  SetDefaultAnimations();
}

void AnimatorCharacterModel::UseOverrideTable() { RunOverrideTable(animator, cacheAnimatorController_); }

void AnimatorCharacterModel::SetDefaultAnimations() {
  // An empty set has no clips or rates of its own, so each one falls back to defaultAnimations.
  SetupClips(CharacterAnimationSet{});
  BaseRemakeCharacterModel::SetDefaultAnimations();
}

void AnimatorCharacterModel::SetEquipWeapons(EquipWeaponsPtr equipWeapons) {
  BaseRemakeCharacterModel::SetEquipWeapons(equipWeapons);
  SetupComponent();
  SetClipBasedOnWeapon(equipWeapons.get());
}

void AnimatorCharacterModel::SetClipBasedOnWeapon(const EquipWeapons* equipWeapons) {
  GameInstance* instance = GameInstance::Instance();
  if (!instance) return;
  // Only the right hand decides the clips; the left hand is not looked at. An empty right hand is
  // treated as holding the instance's default weapon.
  const IWeaponItem* weapon =
      equipWeapons && equipWeapons->rightHand ? equipWeapons->rightHand->GetWeaponItem() : nullptr;
  if (!weapon) weapon = instance->DefaultWeaponItem();
  const WeaponType* type = weapon ? weapon->GetWeaponType() : nullptr;
  const auto& cache = CacheAnims().CacheWeaponAnimations;
  // The cache is keyed by the weapon type's data id. No weapon, no type or no entry all end at the
  // default set.
  auto entry = type ? cache.find(type->DataId()) : cache.end();
  if (entry != cache.end()) SetupClips(entry->second);
  else SetupClips(CharacterAnimationSet{});
}

void AnimatorCharacterModel::SetupClips(const CharacterAnimationSet& given) {
  // Without a table the rates keep their old values too, so clips and rates do not drift apart.
  if (!cacheAnimatorController_) return;
  animationClipOverrides_.clear();
  const DefaultAnimations& d = defaultAnimations;
  for (const AnimatorPlaceholder& placeholder : AnimatorPlaceholders()) {
    // Each placeholder pairs a name in the controller with a pointer to the matching field, so one
    // loop serves both the weapon's set and the defaults.
    const Engine::AnimationClipAsset* clip = given.*placeholder.field;
    if (!clip) clip = d.*placeholder.field;
    if (!clip) continue;  // the authored clip stays
    cacheAnimatorController_->Set(placeholder.name, clip->Clip());
    // Records what was set for the current weapon; it was cleared above so that entries of the
    // previous one do not linger.
    animationClipOverrides_[placeholder.name] = clip->Clip();
  }
  // Rates are resolved apart from clips: a set that brings its own idle clip but leaves the rate
  // at 0 plays that clip at the default set's rate.
  rates_.idle = RateOf(given.idleAnimSpeedRate, d.idleAnimSpeedRate);
  rates_.move = RateOf(given.moveAnimSpeedRate, d.moveAnimSpeedRate);
  rates_.sprint = RateOf(given.sprintAnimSpeedRate, d.sprintAnimSpeedRate);
  rates_.walk = RateOf(given.walkAnimSpeedRate, d.walkAnimSpeedRate);
  rates_.crouchIdle = RateOf(given.crouchIdleAnimSpeedRate, d.crouchIdleAnimSpeedRate);
  rates_.crouchMove = RateOf(given.crouchMoveAnimSpeedRate, d.crouchMoveAnimSpeedRate);
  rates_.crawlIdle = RateOf(given.crawlIdleAnimSpeedRate, d.crawlIdleAnimSpeedRate);
  rates_.crawlMove = RateOf(given.crawlMoveAnimSpeedRate, d.crawlMoveAnimSpeedRate);
  rates_.swimIdle = RateOf(given.swimIdleAnimSpeedRate, d.swimIdleAnimSpeedRate);
  rates_.swimMove = RateOf(given.swimMoveAnimSpeedRate, d.swimMoveAnimSpeedRate);
  rates_.jumpRun = RateOf(given.jumpRunAnimSpeedRate, d.jumpRunAnimSpeedRate);
  rates_.jump = RateOf(given.jumpAnimSpeedRate, d.jumpAnimSpeedRate);
  rates_.fall = RateOf(given.fallAnimSpeedRate, d.fallAnimSpeedRate);
  rates_.land = RateOf(given.landAnimSpeedRate, d.landAnimSpeedRate);
  rates_.hurt = RateOf(given.hurtAnimSpeedRate, d.hurtAnimSpeedRate);
  rates_.dead = RateOf(given.deadAnimSpeedRate, d.deadAnimSpeedRate);
  rates_.pickup = RateOf(given.pickupAnimSpeedRate, d.pickupAnimSpeedRate);
  rates_.buildingIdle = RateOf(given.buildingIdleAnimSpeedRate, d.buildingIdleAnimSpeedRate);
  rates_.buildingMove = RateOf(given.buildingMoveAnimSpeedRate, d.buildingMoveAnimSpeedRate);
}

void AnimatorCharacterModel::SetWeaponContainersActive(bool isActive) {
  const auto& containers = CacheEquipmentModelContainers();
  for (const char* name : {"WeaponR", "WeaponL"}) {
    auto it = containers.find(name);
    // A model may lack either container, but one that is present must have its transform set.
    if (it == containers.end()) continue;
    Engine::GameObject& object = it->second.transform->GetGameObject();
    if (object.ActiveSelf() != isActive) object.SetActive(isActive);
  }
}

void AnimatorCharacterModel::PlayMoveAnimation() {
  if (!IsAnimatorActive()) return;
  UseOverrideTable();
  const AnimatorParameterIds& p = AnimatorParameterIds::Get();
  const bool dead = IsDead();
  if (dead) {
    // A character that dies during an attack or a cast would otherwise keep these flags raised.
    // Reading first limits the writes to flags that are on.
    for (int32_t flag : {p.doActionHandsLayer, p.doActionTopLayer, p.doActionAllLayers, p.doCastingSkillHandsLayer,
                         p.doCastingSkillTopLayer, p.doCastingSkillAllLayers})
      if (animator->GetBool(flag)) animator->SetBool(flag, false);
  }
  const MovementState state = GetMovementState();
  const ExtraMovementState extra = GetExtraMovementState();
  const bool forwardFlag = Has(state, MovementState::Forward);
  // Opposite flags do not cancel out: forward wins over backward, and right over left.
  float forward = forwardFlag ? 1.0f : (Has(state, MovementState::Backward) ? -1.0f : 0.0f);
  float side = Has(state, MovementState::Right) ? 1.0f : (Has(state, MovementState::Left) ? -1.0f : 0.0f);

  float modeMoveRate = rates_.move;
  float modeIdleRate = rates_.idle;
  int32_t moveType = 0;
  switch (extra) {
    case ExtraMovementState::IsSprinting:
      // The direction values also carry the gait: 1 is the normal pace, 2 a sprint and 0.5 a walk,
      // with negative values for backward and left.
      forward *= 2;
      side *= 2;
      modeMoveRate = rates_.sprint;
      break;
    case ExtraMovementState::IsWalking:
      forward *= 0.5f;
      side *= 0.5f;
      modeMoveRate = rates_.walk;
      break;
    case ExtraMovementState::IsCrouching:
      modeMoveRate = rates_.crouchMove;
      modeIdleRate = rates_.crouchIdle;
      // The controller has to use the same numbers: 0 standing, 1 crouching, 2 crawling, 3
      // building.
      moveType = 1;
      break;
    case ExtraMovementState::IsCrawling:
      modeMoveRate = rates_.crawlMove;
      modeIdleRate = rates_.crawlIdle;
      moveType = 2;
      break;
    case ExtraMovementState::IsBuilding:
      modeMoveRate = rates_.buildingMove;
      modeIdleRate = rates_.buildingIdle;
      moveType = 3;
      break;
    default: break;
  }
  // Only forward movement follows the character's speed: a multiplier of 1.2 and a mode rate of
  // 1.5 play at 1.8. Backward and purely sideways steps play at 1.
  float moveMultiplier = forwardFlag ? MoveSpeedMultiplier() * modeMoveRate : 1.0f;
  float idleRate = forwardFlag ? modeIdleRate : rates_.idle;
  const bool underWater = Has(state, MovementState::IsUnderWater);
  if (underWater) {
    idleRate = rates_.swimIdle;
    // The swim rate comes on top of the value above: 1.8 with a swim rate of 0.5 gives 0.9.
    moveMultiplier *= rates_.swimMove;
  }
  animator->SetBool(p.doLeftTurn, Has(state, MovementState::IdleLeft));
  animator->SetBool(p.doRightTurn, Has(state, MovementState::IdleRight));

  Engine::World* world = Engine::World::CurrentOrNull();
  const IPhotoModeView* photo = world ? world->Single<IPhotoModeView>() : nullptr;
  // Unscaled time keeps a driving character animated in photo mode even when game time is slowed
  // or stopped.
  const bool realTime = photo && photo->IsPhotoModeVisible() && HasExtra(extra, ExtraMovementState::IsDriving);
  animator->updateMode = realTime ? Engine::AnimatorUpdateMode::UnscaledTime : Engine::AnimatorUpdateMode::Normal;
  const Engine::Time& time = GetWorld().GetTime();
  // The damping below needs the step of the clock the animator runs on; the scaled step would be 0
  // while game time stands still.
  const float frameTime = animator->updateMode == Engine::AnimatorUpdateMode::UnscaledTime     ? time.unscaledDeltaTime
                          : animator->updateMode == Engine::AnimatorUpdateMode::AnimatePhysics ? time.fixedDeltaTime
                                                                                               : time.deltaTime;

  const bool anyDirection = Has(state, MovementState::Forward) || Has(state, MovementState::Backward) ||
                            Has(state, MovementState::Left) || Has(state, MovementState::Right);
  // A multiplier of 0 counts as standing even with a direction flag set, so a character that
  // cannot move does not step on the spot.
  const bool notMoving = moveMultiplier <= 0 || !anyDirection;
  // Both directions ease toward their target over the damping time, and a dead character eases to
  // 0. The speed multipliers further down take effect at once.
  animator->SetFloat(p.moveSpeed, dead || notMoving ? 0.0f : forward, movementDampingTme, frameTime);
  animator->SetFloat(p.sideMoveSpeed, dead || notMoving ? 0.0f : side, movementDampingTme, frameTime);
  animator->SetFloat(p.moveSpeedMultiplier, notMoving ? idleRate : moveMultiplier);
  animator->SetFloat(p.hurtSpeedMultiplier, rates_.hurt);
  animator->SetFloat(p.deadSpeedMultiplier, rates_.dead);
  animator->SetFloat(p.jumpRunSpeedMultiplier, rates_.jumpRun);
  animator->SetFloat(p.jumpSpeedMultiplier, rates_.jump);
  animator->SetFloat(p.fallSpeedMultiplier, rates_.fall);
  animator->SetFloat(p.landSpeedMultiplier, rates_.land);
  animator->SetFloat(p.pickupSpeedMultiplier, rates_.pickup);

  // With a ragdoll on the object the death flag is left untouched.
  if (!characterRagdoll_) animator->SetBool(p.isDead, dead);
  // Water overrides the ground flag, so the two parameters are never true together.
  animator->SetBool(p.isGrounded, Has(state, MovementState::IsGrounded) && !underWater);
  animator->SetBool(p.isUnderWater, underWater);
  animator->SetInteger(p.moveType, moveType);

  // Aiming follows the entity's current weapon set.
  auto* data = dynamic_cast<ICharacterData*>(baseCharacterEntity);
  const EquipWeaponsPtr weapons = data ? data->EquipWeapons() : nullptr;
  // Read again on each call, so a weapon change shows without a separate notice; a missing link
  // anywhere in the chain ends in null.
  rightWeaponItem_ = weapons && weapons->rightHand ? weapons->rightHand->GetWeaponItem() : nullptr;
  const WeaponType* weaponType = rightWeaponItem_ ? rightWeaponItem_->GetWeaponType() : nullptr;
  // Every condition has to hold: the weapon type asks for aiming, IK is not disabled, and the
  // character is alive, out of the water and not mounted.
  const bool aiming = weaponType && weaponType->needAimingIk && !disableIk_ && !dead && !underWater &&
                      baseCharacterEntity && baseCharacterEntity->PlayerMountingStatus() == 0;
  animator->SetBool(p.doAiming, aiming);

  const bool noWeapon =
      underWater || HasExtra(extra, ExtraMovementState::IsMounting) || HasExtra(extra, ExtraMovementState::IsDriving);
  // Containers are switched only when the state changes, so the weapons are hidden once on
  // entering water, a mount or a vehicle and shown once on leaving.
  if (noWeapon != noWeaponState_) {
    noWeaponState_ = noWeapon;
    SetWeaponContainersActive(!noWeapon);
  }
}

}  // namespace Varkendel
