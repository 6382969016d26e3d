/*
 * Turns the screen-centre aim and the battle inputs into a selected entity and requests to the
 * server. UpdateTargetBattleMode runs first in the frame: it works out the reach, casts the centre
 * ray and lets TakeHit choose the aim point and selection. UpdateInputsBattleMode then reads that
 * selection and pressAttackRight_ and starts at most one of skill, attack, activation, pickup,
 * reload or weapon switch, after which an empty weapon may still trigger a reload. The two share
 * isLeftHandAttacking_, the queued skill and the fire-key latch with the rest of the controller.
 */
#include "base/physics/IPhysicFunctions.h"
#include "control/controller/IControllerCamera.h"
#include "control/controller/IControllerDialogs.h"
#include "control/controller/IControllerRequests.h"
#include "control/controller/PlayerCharacterController.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/GameObject.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/entity/IDrivingEventState.h"
#include "kinds/entity/IGameEntity.h"
#include "kinds/entity/IVehicleEntity.h"
#include "kinds/hud_api/IGamePlayUi.h"
#include "kinds/types/GameEntityTypes.h"
#include "kinds/types/UnHittable.h"

namespace Varkendel {

namespace {

// 1 << 2 is 4, and its complement sets every bit except bit 2, so colliders on layer 2 never show
// up as aim hits.
constexpr int32_t kAimRayLayerMask = ~(1 << 2);  // every layer but the detectors'
constexpr float kAimAssistAngle = 115;

float ConversationDistance() {
  const GameInstance* instance = GameInstance::Instance();
  return instance ? instance->conversationDistance : 1.0f;
}

float PickUpItemDistance() {
  const GameInstance* instance = GameInstance::Instance();
  return instance ? instance->pickUpItemDistance : 1.0f;
}

}  // namespace

// Judges one ray hit. True means the hit is accepted and ends the caller's search; false leaves
// aim and selection untouched so the next hit can be tried.
bool PlayerCharacterController::TakeHit(CharacterEntity& character, int32_t index, bool aimIsAttack) {
  Engine::GameObject* object = physicFunctions_->GetRaycastColliderGameObject(index);
  if (!object || object->GetComponent<IUnHittable>()) return false;
  IGameEntity* gameEntity = object->GetComponent<IGameEntity>();
  BaseGameEntity* entity = gameEntity ? gameEntity->Entity() : nullptr;
  // The controlled character is skipped because the ray starts at the camera and can pass through
  // it on the way to the target.
  if (!entity || entity->IsHide() || entity == &character) return false;
  const Engine::Vector3 point = physicFunctions_->GetRaycastPoint(index);
  const Engine::Vector3 from = character.GetTransform().Position();
  const bool inFront = ControllerRules::IsInFront(cameraForward_, from, point);
  if (auto* damageable = dynamic_cast<DamageableEntity*>(entity)) {
    // With turnForwardWhileDoingAction on, something between the camera and the character's back
    // cannot become the target.
    if (turnForwardWhileDoingAction && !inFront) return false;
    // A target without health is passed over only when aiming an attack, so the ray can reach a
    // living one; otherwise it can still be selected.
    if (aimIsAttack && damageable->CurrentHp() <= 0) return false;
    aimPosition_ = point;
    SetSelectedEntity(entity);
    return true;
  }
  // Measured from the character, not the camera, so zooming out does not shorten the reach.
  const float distance = Engine::Vector3::Distance(from, point);
  // A drop beyond pickup range falls through to the conversation check: with a pickup distance of
  // 1 and a conversation distance of 2, a drop at 1.5 is still selected there.
  if (dynamic_cast<BaseItemDropEntity*>(entity) && distance <= PickUpItemDistance()) {
    SetSelectedEntity(entity);
    // A drop behind the character is selected, but the aim point stays where it was so that the
    // character does not aim backwards.
    if (!turnForwardWhileDoingAction || inFront) aimPosition_ = point;
    return true;
  }
  if (distance > ConversationDistance()) return false;
  aimPosition_ = point;
  SetSelectedEntity(entity);
  return true;
}

void PlayerCharacterController::UpdateTargetBattleMode(CharacterEntity& character, IControllerCamera& camera) {
  const auto& input = InputState();
  pressAttackRight_ = input.fire1;
  if (pressAttackRight_) {
    character.StopMove();
    // A new press goes back to the right hand, but not during a running attack or skill, which
    // keeps the hand it started with.
    if (!character.isAttackingOrUsingSkill) isLeftHandAttacking_ = false;
  }
  // The reach comes from the skill in use, else the queued skill, else the weapon. A skill that is
  // not an attack is passed over, so the next source decides.
  float reach = 0;
  bool aimIsAttack = false;
  if (character.usingSkill && character.usingSkill->IsAttack()) {
    reach = character.usingSkill->GetCastDistance(&character, character.usingSkillLevel, isLeftHandAttacking_);
    aimIsAttack = true;
  } else if (queueUsingSkill_.skill && queueUsingSkill_.skill->IsAttack()) {
    reach = queueUsingSkill_.skill->GetCastDistance(&character, queueUsingSkill_.level, isLeftHandAttacking_);
    aimIsAttack = true;
  } else {
    reach = character.GetAttackDistance(isLeftHandAttacking_);
    aimIsAttack = pressAttackRight_;
  }
  // The default aim when no hit is accepted. The ray starts at the camera, so its distance to the
  // character is added: a reach of 2 with the camera 3 away puts the point 5 along the ray.
  aimPosition_ = centerRay_.GetPoint(reach + centerOriginToCharacterDistance_);

  // The ray length is its own setting, independent of reach, so an entity can be selected before
  // it is close enough to attack.
  const int32_t hits =
      physicFunctions_->Raycast(centerRay_.origin, centerRay_.direction, findTargetRaycastDistance, kAimRayLayerMask);
  for (int32_t i = 0; i < hits; ++i)
    if (TakeHit(character, i, aimIsAttack)) break;

  // Has to follow the loop, since an accepted hit may have moved aimPosition_.
  aimDirection_ = ControllerRules::Flatten(aimPosition_ - character.GetTransform().Position());
  if (IGamePlayUi* ui = GamePlayUi()) ui->SetTargetEntity(SelectedEntity());
  character.SetTargetEntity(SelectedEntity());

  const GameInstance* instance = GameInstance::Instance();
  ControllerAimAssist assist;
  assist.enabled = instance && instance->GetAimAssist() && (input.fire1 || !aimAssistOnFireOnly);
  assist.radius = aimAssistRadius;
  assist.distance = reach + centerOriginToCharacterDistance_;
  assist.xSpeed = aimAssistXSpeed;
  assist.ySpeed = aimAssistYSpeed;
  assist.angleLessThan = kAimAssistAngle;
  camera.SetAimAssist(assist);
}

void PlayerCharacterController::UpdateInputsBattleMode(CharacterEntity& character) {
  const auto& input = InputState();
  // Makes a single-fire weapon shoot once per press. The shot sets the latch, later frames with
  // the key held have their press cancelled, and the frame that sees the key released clears it,
  // so the next press fires. During left-hand attacking the latch clears at once, though that
  // frame's press is still cancelled.
  if (mustReleaseFireKey_) {
    pressAttackRight_ = false;
    if (isLeftHandAttacking_ || !input.fire1) mustReleaseFireKey_ = false;
  }
  const bool attackCounts = pressAttackRight_;
  if (queueUsingSkill_.skill || attackCounts || input.activate || character.IsPlayingActionAnimation()) {
    // All five are cleared before one may be set, so Activate never acts on a target left from an
    // earlier frame.
    targetPlayer_ = targetNpc_ = targetBuilding_ = targetVehicle_ = targetWarpPortal_ = nullptr;
    if (!attackCounts && input.activate) {
      BaseGameEntity* selected = SelectedEntity();
      auto* asCharacter = dynamic_cast<BaseCharacterEntity*>(selected);
      if (asCharacter && asCharacter->AsPlayerCharacterEntity()) targetPlayer_ = selected;
      else if (dynamic_cast<NpcEntity*>(selected)) targetNpc_ = selected;
      else if (dynamic_cast<BuildingEntity*>(selected)) targetBuilding_ = selected;
      else if (dynamic_cast<IVehicleEntity*>(selected)) targetVehicle_ = selected;
      else if (dynamic_cast<WarpPortalEntity*>(selected)) targetWarpPortal_ = selected;
    }
    // While an attack or skill animation plays, the character only turns; a queued skill stays
    // queued and is tried again on a later frame.
    if (character.IsPlayingAttackOrUseSkillAnimation()) {
      SetTargetLookDirectionWhileDoingAction();
    } else if (queueUsingSkill_.skill) {
      SetTargetLookDirectionWhileDoingAction();
      UpdateLookAtTarget(character);
      UseSkill(character, isLeftHandAttacking_);
    } else if (attackCounts) {
      SetTargetLookDirectionWhileDoingAction();
      UpdateLookAtTarget(character);
      Attack(character, isLeftHandAttacking_);
    } else if (input.activate) {
      SetTargetLookDirectionWhileDoingAction();
      UpdateLookAtTarget(character);
      Activate(character);
    } else {
      SetTargetLookDirectionWhileMoving();
    }
  } else if (input.pickUp) {
    if (BaseGameEntity* selected = SelectedEntity(); dynamic_cast<BaseItemDropEntity*>(selected))
      character.CallServerPickupItem(selected->ObjectId());
  } else if (input.reload) {
    ReloadAmmo(character);
  } else if (input.switchEquipWeapon) {
    // Asks for the next set number; the cast keeps it within 0 to 255, so 255 becomes 0.
    character.CallServerSwitchEquipWeaponSet(static_cast<uint8_t>(character.EquipWeaponSet() + 1));
  } else {
    SetTargetLookDirectionWhileMoving();
  }

  if (attackCounts && rightHandWeapon_ && rightHandWeapon_->GetFireType() == FireType::SingleFire)
    mustReleaseFireKey_ = true;

  // Reloads automatically once either weapon is empty, but not in a frame with an attack press or
  // a manual reload, which would send a competing request.
  if (!attackCounts && !input.reload) {
    const EquipWeaponsPtr weapons = character.EquipWeapons();
    const bool empty =
        weapons && ((weapons->rightHand && weapons->rightHand->GetWeaponItem() && weapons->rightHand->IsAmmoEmpty()) ||
                    (weapons->leftHand && weapons->leftHand->GetWeaponItem() && weapons->leftHand->IsAmmoEmpty()));
    if (empty) ReloadAmmo(character);
  }
}

// Handles mounting status 5 before any target, so none of the targets is looked at in that state.
// Otherwise it acts on the one target UpdateInputsBattleMode has just set, or does nothing.
void PlayerCharacterController::Activate(CharacterEntity& character) {
  if (character.PlayerMountingStatus() == 5) {
    // A race or parking event keeps the driver in the car.
    const auto* events = GetWorld().Single<IDrivingEventState>();
    if (events && events->IsDrivingEventRunning()) return;
    Dialogs().FadeOut();
    if (IControllerCamera* camera = ControllerCamera()) camera->ResetCameraPosition();
    character.CallServerChangePlayerCarStatus(6);
    return;
  }
  IControllerRequests* requests = Requests();
  if (BaseGameEntity* player = targetPlayer_.Get()) {
    if (IGamePlayUi* ui = GamePlayUi()) ui->SetActivePlayerCharacter(player);
  } else if (BaseGameEntity* npc = targetNpc_.Get()) {
    if (requests) requests->NpcActivate(npc->ObjectId());
  } else if (BaseGameEntity* building = targetBuilding_.Get()) {
    ActivateBuilding(building);
  } else if (BaseGameEntity* vehicle = targetVehicle_.Get()) {
    // A vehicle is not entered here; it becomes the follow target, and UpdateFollowTarget, later
    // in the same frame, takes it from there.
    SetTarget(vehicle, TargetActionType::Activate, true);
    isFollowingTarget_ = true;
  } else if (BaseGameEntity* portal = targetWarpPortal_.Get()) {
    if (requests) requests->EnterWarp(portal->ObjectId());
  }
}

void PlayerCharacterController::Attack(CharacterEntity& character, bool isLeftHand) {
  isDoingAction_ = character.CallServerAttack(isLeftHand);
}

// The queue is copied and then cleared before the request, so a skill is sent once whether or not
// the request succeeds.
void PlayerCharacterController::UseSkill(CharacterEntity& character, bool isLeftHand) {
  const UsingSkillData queued = queueUsingSkill_;
  ClearQueueUsingSkill();
  if (!queued.skill) return;
  auto* player = dynamic_cast<BasePlayerCharacterEntity*>(&character);
  // A negative itemIndex means the skill is requested by its own id; zero or above means it comes
  // from an item, which only a player character can use.
  if (queued.itemIndex < 0) {
    isDoingAction_ = queued.aimPosition
                         ? character.CallServerUseSkill(queued.skill->DataId(), isLeftHand, *queued.aimPosition)
                         : character.CallServerUseSkill(queued.skill->DataId(), isLeftHand);
  } else if (player) {
    isDoingAction_ = queued.aimPosition
                         ? player->CallServerUseSkillItem(queued.itemIndex, isLeftHand, *queued.aimPosition)
                         : player->CallServerUseSkillItem(queued.itemIndex, isLeftHand);
  }
}

// Requests one hand per call, right before left. With the right weapon half full and the left
// empty, the right is asked for first, and the left gets its turn in a call made once the right is
// full.
void PlayerCharacterController::ReloadAmmo(CharacterEntity& character) {
  const EquipWeaponsPtr weapons = character.EquipWeapons();
  if (!weapons) return;
  if (weapons->rightHand && weapons->rightHand->GetWeaponItem() && !weapons->rightHand->IsAmmoFull())
    character.CallServerReload(false);
  else if (weapons->leftHand && weapons->leftHand->GetWeaponItem() && !weapons->leftHand->IsAmmoFull())
    character.CallServerReload(true);
}

}  // namespace Varkendel
