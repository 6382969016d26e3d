/*
 * Turns pointer clicks and queued skills into targets, walks the character to them and acts once
 * in range. UpdatePointClickInput picks an entity or a ground point, and UpdateQueuedSkill either
 * sends the skill at once or hands it over as a UseSkill target. UpdateFollowTarget continues from
 * the target entity, targetActionType_ and isFollowingTarget_ that those two leave behind. It has
 * to run repeatedly, since DoActionOrMoveTo requests movement until the distance is met and only
 * then lets the action go out. Attacks and skills share isLeftHandAttacking_, which changes sides
 * after an accepted request.
 */
#include <algorithm>

#include "base/physics/IPhysicFunctions.h"
#include "base/physics/LayerManager.h"
#include "control/controller/ControllerBuildingView.h"
#include "control/controller/IControllerBuilding.h"
#include "control/controller/IControllerCamera.h"
#include "control/controller/IControllerDialogs.h"
#include "control/controller/IControllerInput.h"
#include "control/controller/IControllerRequests.h"
#include "control/controller/PlayerCharacterController.h"
#include "definitions/core/GameInstance.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/GameObject.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/entity/IGameEntity.h"
#include "kinds/entity/IVehicleEntity.h"
#include "kinds/types/GameEntityTypes.h"
#include "screens/hotkeys/UICharacterHotkeys.h"

namespace Varkendel {

namespace {

constexpr float kPointerRayDistance = 100;
constexpr float kLockAttackTargetDistance = 10;

const GameInstance* Game() { return GameInstance::Instance(); }

// Null for a missing object or one that is no game entity. The casts in the click loop accept that
// null and simply fail to match.
BaseGameEntity* EntityOf(Engine::GameObject* object) {
  IGameEntity* gameEntity = object ? object->GetComponent<IGameEntity>() : nullptr;
  return gameEntity ? gameEntity->Entity() : nullptr;
}

bool IsHarvestable(BaseGameEntity* entity) {
  auto* damageable = dynamic_cast<DamageableEntity*>(entity);
  return damageable && damageable->AsHarvestableEntity();
}

// A null entity counts as gone. One that is not damageable has no hit points to check, so being
// hidden is its sole test.
bool IsHideOrDead(BaseGameEntity* entity) {
  if (!entity) return true;
  if (entity->IsHide()) return true;
  auto* damageable = dynamic_cast<DamageableEntity*>(entity);
  return damageable && damageable->CurrentHp() <= 0;
}

// Prefers the aim transform of a damageable entity and falls back to the entity's own position.
Engine::Vector3 AimPoint(BaseGameEntity& entity) {
  auto* damageable = dynamic_cast<DamageableEntity*>(&entity);
  Engine::Transform* aim = damageable ? damageable->OpponentAimTransform() : nullptr;
  return aim ? aim->Position() : entity.GetTransform().Position();
}

}  // namespace

// With true, the selection and the last requested follow position survive; the target, the action
// type and the pending ground point are reset either way. destination_, isFollowingTarget_ and the
// queued skill are left alone, so a caller that wants those gone must clear them itself.
void PlayerCharacterController::ClearTarget(bool exceptSelectedTarget) {
  if (!exceptSelectedTarget) {
    SetSelectedEntity(nullptr);
    previousPointClickPosition_ = Engine::Vector3::zero;
  }
  SetTargetEntity(nullptr);
  if (CharacterEntity* character = Character()) character->SetTargetEntity(nullptr);
  targetActionType_ = TargetActionType::Activate;
  targetPosition_.reset();
}

void PlayerCharacterController::SetTarget(BaseGameEntity* entity, TargetActionType actionType,
                                          bool /*checkControllerMode*/) {
  targetPosition_.reset();
  // Unless targets are set immediately, the first click on an entity just selects it, and a second
  // click on the selected one makes it the target. Item drops skip the selecting step. A null
  // entity ends here too, which clears the selection.
  if (!pointClickSetTargetImmediately &&
      (!entity || (entity != SelectedEntity() && !dynamic_cast<BaseItemDropEntity*>(entity)))) {
    SetSelectedEntity(entity);
    return;
  }
  SetTargetEntity(entity);
  targetActionType_ = actionType;
  destination_.reset();
  if (CharacterEntity* character = Character()) character->SetTargetEntity(entity);
  SetSelectedEntity(entity);
}

void PlayerCharacterController::DeselectBuilding() {
  BasePlayerCharacterController::DeselectBuilding();
  ClearTarget(false);
}

// Clears the old target, then lets the nearest meaningful hit decide between following an entity
// and walking to a point.
void PlayerCharacterController::UpdatePointClickInput(CharacterEntity& character) {
  // No click is read while a piece is being placed, a ground destination is set or a target is
  // held. pointerHold_ is not updated during that time either.
  if (ConstructingBuildingEntity() || destination_ || TargetEntity()) return;
  // A hotkey being aimed takes the pointer: its press finishes the aim, it moves nobody.
  if (UICharacterHotkeys::UsingHotkey()) return;
  IControllerInput* input = ControllerInput();
  const bool overUi = Dialogs().IsPointerOverUi();
  if (!pointerHold_.Update(GetWorld().GetTime().unscaledTime, input->PointerDown(), input->PointerPosition(), overUi))
    return;
  // The selection must survive this call, because SetTarget compares the clicked entity with it to
  // recognize a second click.
  ClearTarget(true);
  didActionOnTarget_ = false;
  IControllerCamera* camera = ControllerCamera();
  Engine::Camera* gameCamera = camera ? camera->GameCamera() : nullptr;
  const GameInstance* instance = Game();
  int32_t hits = 0;
  Engine::Vector3 world2D;
  if (gameCamera)
    hits = physicFunctions_->RaycastPickObjects(*gameCamera, input->PointerPosition(),
                                                instance ? instance->GetTargetLayerMask() : ~0, kPointerRayDistance,
                                                world2D);
  for (int32_t i = 0; i < hits; ++i) {
    Engine::GameObject* object = physicFunctions_->GetRaycastObject(i);
    BaseGameEntity* entity = EntityOf(object);
    TargetActionType action = TargetActionType::Activate;
    bool take = false;
    if (dynamic_cast<NpcEntity*>(entity) || dynamic_cast<BaseItemDropEntity*>(entity) ||
        dynamic_cast<IVehicleEntity*>(entity)) {
      take = true;
    } else if (IsHarvestable(entity) && !IsHideOrDead(entity)) {
      take = true;
      action = TargetActionType::Attack;
    } else if (dynamic_cast<BuildingEntity*>(entity)) {
      const IControllerBuilding* building = ControllerBuildingView::Of(entity);
      take = building && !building->IsDestroyed() && building->Activatable();
    }
    if (take) {
      SetTarget(entity, action, true);
      // Set even if SetTarget merely selected the entity. That does no harm, as UpdateFollowTarget
      // returns while there is no target entity.
      isFollowingTarget_ = true;
      break;
    }
    // A trigger that was not taken does not block the pointer, so the next hit gets its turn. Any
    // other hit ends the loop.
    if (physicFunctions_->GetRaycastIsTrigger(i)) continue;
    // A solid hit off the building layer counts as ground. A building that cannot be activated
    // stops the click without setting a point, so clicking a wall neither moves the character nor
    // clears the selection.
    if (!object || object->Layer() != LayerManager::BuildingLayer) {
      SetSelectedEntity(nullptr);
      targetPosition_ = physicFunctions_->GetRaycastPoint(i);
    }
    break;
  }
  // In 2D, a click on empty space may hit no collider, so the world point written by the pick call
  // serves as the ground, with z set to 0.
  if (instance && instance->IsDimension2D() && hits == 0 && !overUi) {
    ClearTarget(false);
    targetPosition_ = Engine::Vector3{world2D.x, world2D.y, 0};
  }
  // From here on the click is a ground click, which overrides the dialog, the queued skill and any
  // following. During an action animation no walk starts; at most the cast is interrupted.
  if (!targetPosition_) return;
  HideNpcDialog();
  ClearQueueUsingSkill();
  isFollowingTarget_ = false;
  if (!character.IsPlayingActionAnimation()) OnPointClickOnGround(character, *targetPosition_);
  else if (pointClickInterruptCastingSkill) character.CallServerSkillCastingInterrupt();
}

// A click within kMinStartMoveDistance is ignored and leaves destination_ as it was, so it does
// not block the next click.
void PlayerCharacterController::OnPointClickOnGround(CharacterEntity& character, const Engine::Vector3& position) {
  const Engine::Transform* movement = character.MovementTransform();
  const Engine::Vector3 at = movement ? movement->Position() : character.GetTransform().Position();
  if (Engine::Vector3::Distance(at, position) <= ControllerRules::kMinStartMoveDistance) return;
  destination_ = position;
  character.PointClickMovement(at, position);
}

void PlayerCharacterController::StopFollowing(CharacterEntity& character) {
  ClearQueueUsingSkill();
  character.StopMove();
  ClearTarget(false);
}

// Returns true once the character is in range, after stopping it; otherwise requests movement and
// returns false, so the caller tries again on a later pass. Either measure is enough: the distance
// to the point or, when an entity is given, the entity's own distance check.
bool PlayerCharacterController::DoActionOrMoveTo(CharacterEntity& character, const Engine::Vector3& position,
                                                 float distance, BaseGameEntity* entity) {
  const Engine::Vector3 from = character.GetTransform().Position();
  const bool within = Engine::Vector3::Distance(from, position) <= distance ||
                      (entity && character.IsGameEntityInDistance(entity, distance, false));
  if (within) {
    character.StopMove();
    return true;
  }
  UpdateTargetEntityPosition(character, from, position, distance);
  return false;
}

// The range is judged from measuring, while the path starts at the movement transform.
// FollowRequest also receives the last position sent and may return nothing, in which case no new
// movement goes out and that position is kept.
void PlayerCharacterController::UpdateTargetEntityPosition(CharacterEntity& character, const Engine::Vector3& measuring,
                                                           const Engine::Vector3& target, float distance) {
  if (character.IsPlayingActionAnimation()) return;
  const Engine::Transform* movement = character.MovementTransform();
  const Engine::Vector3 at = movement ? movement->Position() : character.GetTransform().Position();
  const auto request = ControllerRules::FollowRequest(at, measuring, target, distance, character.StoppingDistance(),
                                                      previousPointClickPosition_);
  if (!request) return;
  character.PointClickMovement(at, *request);
  previousPointClickPosition_ = *request;
}

// Advances the pursuit by one pass. Direct movement input cancels it first if something is
// selected; after that the action type chooses between attacking, using the queued skill and
// activating.
void PlayerCharacterController::UpdateFollowTarget(CharacterEntity& character) {
  if (moveDirection_ != Engine::Vector3::zero && SelectedEntity()) ClearTarget(false);
  if (!isFollowingTarget_) return;
  BaseGameEntity* target = TargetEntity();
  if (!target) return;
  const GameInstance* instance = Game();
  const float conversation = instance ? instance->conversationDistance : 1.0f;
  IControllerRequests* requests = Requests();
  auto* damageable = dynamic_cast<DamageableEntity*>(target);

  // An Attack target that cannot be damaged by this character skips this block and also the
  // Activate part further down, so nothing happens to it.
  if (targetActionType_ == TargetActionType::Attack && damageable && target != &character &&
      damageable->CanReceiveDamageFrom(&character)) {
    if (IsHideOrDead(target)) {
      StopFollowing(character);
      return;
    }
    // The stopping distance is taken off the reach, so a character that halts slightly early is
    // still close enough. A reach of 2 with a stopping distance of 0.3 gives 1.7.
    const float distance = character.GetAttackDistance(isLeftHandAttacking_) - character.StoppingDistance();
    const Engine::Vector3 aim = AimPoint(*target);
    if (DoActionOrMoveTo(character, aim, distance, target)) {
      TurnCharacterToPosition(character, aim);
      // The target is kept after the request, so attacks repeat on later passes until it is hidden
      // or dead.
      RequestAttack();
    }
    return;
  }
  if (targetActionType_ == TargetActionType::UseSkill && damageable && queueUsingSkill_.skill) {
    const BaseSkill* skill = queueUsingSkill_.skill;
    // Only attack skills give up on a hidden or dead target; other skills still go ahead.
    if (skill->IsAttack() && IsHideOrDead(target)) {
      StopFollowing(character);
      return;
    }
    const float distance =
        skill->GetCastDistance(&character, queueUsingSkill_.level, isLeftHandAttacking_) - character.StoppingDistance();
    const Engine::Vector3 aim = AimPoint(*target);
    // A skill on the character itself needs no approach, so the range check is skipped.
    if (target == &character || DoActionOrMoveTo(character, aim, distance, target)) {
      // The action type changes before the request, so the next pass does not repeat this step.
      // After an attack skill the character goes on with plain attacks on the same target.
      targetActionType_ = skill->IsAttack() ? TargetActionType::Attack : TargetActionType::Activate;
      character.StopMove();
      TurnCharacterToPosition(character, aim);
      RequestUsePendingSkill();
    }
    return;
  }
  // Reached when the target is not damageable or no skill is queued any more. The target is kept
  // and gets activated from the next pass on.
  if (targetActionType_ == TargetActionType::UseSkill) {
    targetActionType_ = TargetActionType::Activate;
    ClearQueueUsingSkill();
    return;
  }
  if (targetActionType_ != TargetActionType::Activate) return;

  auto* asCharacter = dynamic_cast<BaseCharacterEntity*>(target);
  if (asCharacter && asCharacter->AsPlayerCharacterEntity()) {
    if (DoActionOrMoveTo(character, target->GetTransform().Position(), conversation, target)) ClearTarget(false);
  } else if (dynamic_cast<NpcEntity*>(target)) {
    if (DoActionOrMoveTo(character, target->GetTransform().Position(), conversation, target)) {
      // didActionOnTarget_ is reset by a new click, so one click sends at most one activation.
      if (!didActionOnTarget_) {
        didActionOnTarget_ = true;
        if (requests) requests->NpcActivate(target->ObjectId());
      }
      ClearTarget(false);
    }
  } else if (dynamic_cast<BaseItemDropEntity*>(target)) {
    const float pickUp = instance ? instance->pickUpItemDistance : 1.0f;
    if (DoActionOrMoveTo(character, target->GetTransform().Position(), pickUp, target)) {
      character.CallServerPickupItem(target->ObjectId());
      ClearTarget(false);
    }
  } else if (dynamic_cast<BuildingEntity*>(target)) {
    const float reach = instance ? instance->interactableDistance : 1.0f;
    if (DoActionOrMoveTo(character, target->GetTransform().Position(), reach, target)) {
      if (!didActionOnTarget_) {
        didActionOnTarget_ = true;
        ActivateBuilding(target);
      }
      ClearTarget(false);
    }
  } else if (auto* vehicle = dynamic_cast<IVehicleEntity*>(target)) {
    // The character walks to the handle of the free seat, or of seat 0 when none is free. If seat
    // 2 is free, seats[2] gives the door; with no such seat or no handle, the vehicle's own
    // position is used.
    uint8_t seat = 0;
    if (!vehicle->GetAvailableSeat(seat)) seat = 0;
    const auto& seats = vehicle->Seats();
    const Engine::Transform* handle = seat < seats.size() ? seats[seat].handleTrigger.Get() : nullptr;
    const Engine::Vector3 door = handle ? handle->Position() : target->GetTransform().Position();
    // No entity is passed, so only the distance to the door counts, not the distance to the
    // vehicle.
    if (DoActionOrMoveTo(character, door, 1, nullptr)) {
      character.CallServerEnterVehicle(target->ObjectId());
      Dialogs().FadeOut();
      if (IControllerCamera* camera = ControllerCamera()) camera->ResetCameraPosition();
      ClearTarget(false);
    }
  }
}

void PlayerCharacterController::TurnCharacterToPosition(CharacterEntity& character, const Engine::Vector3& position) {
  const Engine::Vector3 direction = ControllerRules::Flatten(position - character.GetTransform().Position());
  // A zero direction holds no facing to build a rotation from, so the character keeps its current
  // one.
  if (direction == Engine::Vector3::zero) return;
  character.SetLookRotation(Engine::Quaternion::LookRotation(direction));
}

// The hand changes only after the request is accepted, so a refused attack is tried again with the
// same hand.
bool PlayerCharacterController::RequestAttack() {
  CharacterEntity* character = Character();
  if (!character || !character->CallServerAttack(isLeftHandAttacking_)) return false;
  isLeftHandAttacking_ = !isLeftHandAttacking_;
  return true;
}

// Failing the first check leaves the skill queued for another try. Past that point the queue is
// emptied even if the call is refused.
bool PlayerCharacterController::RequestUsePendingSkill() {
  CharacterEntity* character = Character();
  if (!character || !queueUsingSkill_.skill || !character->CanUseSkill()) return false;
  const UsingSkillData queued = queueUsingSkill_;
  bool sent = false;
  // A negative itemIndex means the skill is sent by its own id. Zero or more names an item to use
  // it from, which needs a player character; for any other character nothing is sent.
  if (queued.itemIndex < 0) {
    sent = queued.aimPosition
               ? character->CallServerUseSkill(queued.skill->DataId(), isLeftHandAttacking_, *queued.aimPosition)
               : character->CallServerUseSkill(queued.skill->DataId(), isLeftHandAttacking_);
  } else if (auto* player = dynamic_cast<BasePlayerCharacterEntity*>(character)) {
    sent = queued.aimPosition
               ? player->CallServerUseSkillItem(queued.itemIndex, isLeftHandAttacking_, *queued.aimPosition)
               : player->CallServerUseSkillItem(queued.itemIndex, isLeftHandAttacking_);
  }
  if (sent) isLeftHandAttacking_ = !isLeftHandAttacking_;
  ClearQueueUsingSkill();
  return sent;
}

// Decides how a queued skill goes out: at once, or through UpdateFollowTarget after walking into
// range. Death drops the skill, whereas a running action animation merely delays it.
void PlayerCharacterController::UpdateQueuedSkill(CharacterEntity& character) {
  if (character.IsDead()) {
    ClearQueueUsingSkill();
    return;
  }
  const BaseSkill* skill = queueUsingSkill_.skill;
  if (!skill || queueUsingSkill_.level <= 0 || character.IsPlayingActionAnimation()) return;
  destination_.reset();
  // A skill with its own aim controls brings its position along, so no enemy is looked for and the
  // character just faces that point.
  if (skill->HasCustomAimControls()) {
    if (queueUsingSkill_.aimPosition) TurnCharacterToPosition(character, *queueUsingSkill_.aimPosition);
    RequestUsePendingSkill();
    return;
  }
  const float cast = skill->GetCastDistance(&character, queueUsingSkill_.level, isLeftHandAttacking_);
  if (skill->IsAttack()) {
    CharacterEntity* enemy = nullptr;
    if (wasdLockAttackTarget) {
      auto* selected = dynamic_cast<CharacterEntity*>(SelectedEntity());
      if (selected && selected != &character && selected->CanReceiveDamageFrom(&character) && !IsHideOrDead(selected))
        enemy = selected;
      // The search reaches at least 10 units, since the character can walk the rest: a cast
      // distance of 4 searches 10, and one of 15 searches 15.
      if (!enemy)
        enemy = character.FindNearestAliveCharacter<CharacterEntity>(std::max(cast, kLockAttackTargetDistance), false,
                                                                     true, false, false, 360);
      if (enemy && !IsHideOrDead(enemy)) {
        // Selecting comes first, because SetTarget may otherwise stop at selecting an entity that
        // was not selected yet.
        SetSelectedEntity(enemy);
        SetTarget(enemy, TargetActionType::UseSkill, false);
        // The skill stays queued here, since UpdateFollowTarget reads it from the queue when the
        // distance is met.
        isFollowingTarget_ = true;
        return;
      }
    } else {
      // Without target lock nobody walks, so the search ends at the cast distance. Finding no
      // enemy clears the selection, and the skill is still used in the current facing.
      enemy = character.FindNearestAliveCharacter<CharacterEntity>(cast, false, true, false, false, 360);
      SetSelectedEntity(enemy);
      if (enemy) TurnCharacterToPosition(character, enemy->GetTransform().Position());
    }
    RequestUsePendingSkill();
    isFollowingTarget_ = false;
    return;
  }
  if (skill->RequiredTarget()) {
    auto* selected = dynamic_cast<CharacterEntity*>(SelectedEntity());
    // A skill that needs a target is dropped when no character is selected, rather than waiting
    // for one.
    if (!selected) {
      ClearQueueUsingSkill();
      isFollowingTarget_ = false;
      return;
    }
    if (wasdLockAttackTarget) {
      SetTarget(selected, TargetActionType::UseSkill, false);
      isFollowingTarget_ = true;
      return;
    }
    // For a skill on the character itself there is no direction to turn to.
    if (selected != &character) TurnCharacterToPosition(character, selected->GetTransform().Position());
  }
  RequestUsePendingSkill();
  isFollowingTarget_ = false;
}

}  // namespace Varkendel
