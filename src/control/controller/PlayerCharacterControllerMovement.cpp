/*
 * Carries one pass of player input into the character: activation and pick-up, then the queued
 * skill, pointer input and key movement. UpdateInput sets that order and stops early for a focused
 * text field or a dead character. Key movement runs last and overrides what the earlier steps
 * left, dropping the queued skill, the destination and sometimes the target. It gathers movement
 * flags in movementState_, sends them with the direction through KeyMovement and clears them for
 * the next pass. The look-direction methods at the end share targetLookDirection_, which
 * UpdateLookAtTarget applies to the character.
 */
#include "control/controller/IControllerCamera.h"
#include "control/controller/IControllerInput.h"
#include "control/controller/IControllerRequests.h"
#include "control/controller/NearbyEntityDetector.h"
#include "control/controller/PlayerCharacterController.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameInstance.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IGamePlayUi.h"

namespace Varkendel {

namespace {

// An entry's reference can be empty, so the first one that still yields an entity wins, not simply
// the front of the list. An empty list gives null.
BaseGameEntity* First(const NearbyEntityLists::Entries& list) {
  for (const auto& entry : list)
    if (BaseGameEntity* entity = entry.Get()) return entity;
  return nullptr;
}

// A hand counts only if its item is equipment; an empty hand or another kind of item does not.
// UpdateActionInput uses this to choose camera-facing movement.
bool HoldsEquipment(CharacterEntity& character) {
  const EquipWeaponsPtr weapons = character.EquipWeapons();
  if (!weapons) return false;
  return (weapons->rightHand && weapons->rightHand->GetEquipmentItem()) ||
         (weapons->leftHand && weapons->leftHand->GetEquipmentItem());
}

}  // namespace

void PlayerCharacterController::UpdateInput(CharacterEntity& character) {
  IControllerDialogs& dialogs = Dialogs();
  const bool focus = dialogs.IsFocusInputField();
  // This comes before the early return so that the camera block is also lifted on passes that stop
  // there, for example after the character dies.
  if (IControllerCamera* camera = ControllerCamera()) camera->BlockInput(focus && dialogs.IsPointerOverUi());
  if (focus || character.IsDead()) return;
  // While a building is being placed, activation and pick-up are ignored, but movement and the
  // steps below still run.
  if (!ConstructingBuildingEntity()) {
    const auto& input = InputState();
    if (input.activate) ActivateNearby(character);
    if (input.pickUp) {
      NearbyEntityDetector* drops = itemDropDetector_.Get();
      if (BaseGameEntity* drop = drops ? First(drops->lists.itemDrops) : nullptr)
        character.CallServerPickupItem(drop->ObjectId());
    }
  }
  UpdateQueuedSkill(character);
  UpdatePointClickInput(character);
  UpdateActionInput(character);
}

// One press acts on one entity, by kind rather than by distance across kinds: players, NPCs,
// buildings, vehicles, then portals. An NPC in range therefore hides a vehicle. If there is no
// requests object, the NPC is still selected and the press does not pass on to the next kind.
void PlayerCharacterController::ActivateNearby(CharacterEntity& character) {
  NearbyEntityDetector* detector = activatableDetector_.Get();
  if (!detector) return;
  const NearbyEntityLists& lists = detector->lists;
  IControllerRequests* requests = Requests();
  if (BaseGameEntity* player = First(lists.players)) {
    SetSelectedEntity(player);
    if (IGamePlayUi* ui = GamePlayUi()) ui->SetActivePlayerCharacter(player);
  } else if (BaseGameEntity* npc = First(lists.npcs)) {
    SetSelectedEntity(npc);
    if (requests) requests->NpcActivate(npc->ObjectId());
  } else if (BaseGameEntity* building = First(lists.buildings)) {
    SetSelectedEntity(building);
    ActivateBuilding(building);
  } else if (BaseGameEntity* vehicle = First(lists.vehicles)) {
    character.CallServerEnterVehicle(vehicle->ObjectId());
  } else if (BaseGameEntity* portal = First(lists.warpPortals)) {
    if (requests) requests->EnterWarp(portal->ObjectId());
  }
}

// In 2D the input is the direction as it stands. Otherwise it is laid along the camera's flattened
// axes, or the world's without a camera.
Engine::Vector3 PlayerCharacterController::GetMoveDirection(float horizontal, float vertical) const {
  const GameInstance* instance = GameInstance::Instance();
  if (instance && instance->IsDimension2D()) return {horizontal, vertical, 0};
  const IControllerCamera* camera = ControllerCamera();
  const Engine::Vector3 forward = ControllerRules::Flatten(camera ? camera->RigForward() : Engine::Vector3::forward);
  const Engine::Vector3 right = ControllerRules::Flatten(camera ? camera->RigRight() : Engine::Vector3::right);
  Engine::Vector3 direction = forward * vertical + right * horizontal;
  // Only lengths above 1 are cut. Two perpendicular unit axes at input 1 and 1 sum to about 1.41
  // and come back as 1, while a single input of 0.5 stays 0.5.
  if (direction.magnitude() > 1) direction = direction.normalized();
  return direction;
}

void PlayerCharacterController::UpdateActionInput(CharacterEntity& character) {
  const auto& input = InputState();
  // Normalizing here removes the partial lengths GetMoveDirection keeps, so a half-pushed stick
  // gives the same direction vector as a full push.
  moveDirection_ = ControllerRules::NormalizedOrZero(GetMoveDirection(input.moveDelta.x, input.moveDelta.y));
  const bool moving = moveDirection_ != Engine::Vector3::zero;
  if (moving) {
    HideNpcDialog();
    ClearQueueUsingSkill();
    destination_.reset();
    isFollowingTarget_ = false;
    // Steering drops the target only when MoveClearsTarget says so for the current distance, so a
    // target can outlive key movement and affect the facing choice below.
    if (BaseGameEntity* target = TargetEntity();
        target && ControllerRules::MoveClearsTarget(Engine::Vector3::Distance(target->GetTransform().Position(),
                                                                              character.GetTransform().Position())))
      ClearTarget(false);
  }

  const ExtraMovementState extra = character.GetExtraMovementState();
  const MovementState state = character.GetMovementState();
  bool faceCamera = extra == ExtraMovementState::IsBuilding || HoldsEquipment(character);
  // Water, a destination or a target rules out camera facing. Steering has already reset the
  // destination above, so while moving only water or a kept target can do this.
  if (Has(state, MovementState::IsUnderWater) || destination_ || TargetEntity()) faceCamera = false;

  if (faceCamera) {
    const IControllerCamera* camera = ControllerCamera();
    const ControllerRules::FaceCameraStep step =
        ControllerRules::FaceCameraMovement(input.moveDelta, input.viewDelta.x, camera ? camera->RigYaw() : 0.0f);
    movementState_ |= step.state;
    const Engine::Quaternion lean = Engine::Quaternion::Euler(step.euler);
    character.SetLookRotation(moving ? Engine::Quaternion::LookRotation(moveDirection_) * lean : lean);
  } else if (moving) {
    movementState_ = MovementState::Forward;
    character.SetLookRotation(Engine::Quaternion::LookRotation(moveDirection_));
  } else if (destination_ || TargetEntity()) {
    movementState_ = MovementState::Forward;
  }

  const int32_t mounting = character.PlayerMountingStatus();
  // Water is tested before mounting, so it wins when both hold. Movement goes on there, but
  // building is cancelled and the jump and modifier inputs are not read.
  if (Has(state, MovementState::IsUnderWater)) {
    HideConstructBuildingDialog();
    CancelBuild();
    character.KeyMovement(moveDirection_, movementState_);
  } else if (mounting >= 1 && mounting != 5) {
    HideConstructBuildingDialog();
    CancelBuild();
    character.KeyMovement(Engine::Vector3::zero, MovementState::None);
    character.SetExtraMovement(ExtraMovementState::IsMounting);
  } else if (mounting == 5) {
    HideConstructBuildingDialog();
    CancelBuild();
    character.KeyMovement(Engine::Vector3::zero, MovementState::None);
    character.SetExtraMovement(ExtraMovementState::IsDriving);
  } else {
    // Modifier keys are skipped while building; writing their state would replace IsBuilding and
    // end the mode.
    if (extra == ExtraMovementState::IsBuilding) {
      if (input.fire1) ConfirmBuild();
    } else {
      character.SetExtraMovement(ControllerRules::ModifierState(input.sprint, input.crouch, input.crawl));
    }
    if (input.jump) movementState_ |= MovementState::IsJump;
    character.KeyMovement(moveDirection_, movementState_);
  }
  // Flags are added with |= above, so without this reset a jump would carry over into later
  // passes.
  movementState_ = MovementState::None;
}

// First person copies the camera direction at once. Third person turns toward the camera or aim
// direction, and a zero wanted direction leaves the last one in place.
void PlayerCharacterController::SetTargetLookDirectionWhileDoingAction() {
  if (viewMode == ShooterControllerViewMode::Fps) {
    targetLookDirection_ = cameraForward_;
    return;
  }
  const Engine::Vector3 wanted = turnForwardWhileDoingAction ? cameraForward_ : aimDirection_;
  if (wanted == Engine::Vector3::zero) return;
  // Turning needs a starting direction and a positive speed; otherwise the look snaps. At speed 10
  // and a 0.02 second step, Slerp covers 0.2 of the remaining angle, so the turn slows as it nears
  // its goal.
  if (turnSpeedWileDoingAction > 0 && targetLookDirection_ != Engine::Vector3::zero) {
    const Engine::Quaternion turned =
        Engine::Quaternion::Slerp(Engine::Quaternion::LookRotation(targetLookDirection_),
                                  Engine::Quaternion::LookRotation(wanted), turnSpeedWileDoingAction * deltaTime_);
    targetLookDirection_ = turned * Engine::Vector3::forward;
  } else {
    targetLookDirection_ = wanted;
  }
}

void PlayerCharacterController::SetTargetLookDirectionWhileMoving() {
  if (viewMode == ShooterControllerViewMode::Fps) targetLookDirection_ = cameraForward_;
}

void PlayerCharacterController::UpdateLookAtTarget(CharacterEntity& character) {
  // A zero vector has no heading to build a rotation from, so the character keeps its current
  // facing.
  if (targetLookDirection_ == Engine::Vector3::zero) return;
  character.SetLookRotation(Engine::Quaternion::LookRotation(targetLookDirection_));
}

}  // namespace Varkendel
