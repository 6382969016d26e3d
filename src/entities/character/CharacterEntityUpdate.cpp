// The character's per-frame rules, on every peer after its entity components.
#include "definitions/skills/BaseGameplayRule.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/world/BaseMapInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "entities/character/CharacterEntity.h"
#include "entities/models/BaseCharacterModel.h"
#include "entities/models/CharacterModelManager.h"
#include "kinds/entity/IEntityGameInstance.h"
#include "kinds/entity/IGameEntityComponent.h"

namespace Varkendel {

// The order matters. The caches are refreshed first because UpdateModels reads them. Fall damage
// and the dead height come before the death clean-up, so a character whose HP they bring to 0 is
// cleaned up in the same frame. The movement switch uses the result of the height check.
void CharacterEntity::EntityUpdate() {
  const float dt = GetWorld().GetTime().deltaTime;
  MakeCaches();
  UpdateFallDamage();
  const bool movementAllowed = UpdateDeadHeight(dt);
  UpdateDeathCleanUp();
  UpdateMovementSwitch(movementAllowed);
  UpdateModels();
  // The last step may overshoot: 0.01 with a frame of 0.016 gives -0.006. Readers therefore
  // compare with zero by sign, not by equality.
  if (castingSkillCountDown > 0) castingSkillCountDown -= dt;
  UpdateGameMessages(dt);
}

void CharacterEntity::UpdateFallDamage() {
  IEntityGameInstance* instance = EntityGameInstance();
  if (!IsServer() || (instance && instance->IsDimension2D())) return;
  const bool grounded = Has(GetMovementState(), Varkendel::MovementState::IsGrounded);
  // Landing is the change from not grounded to grounded. The rule must run before
  // groundedPosition_ is overwritten below: with the last ground at height 10 and the landing at
  // 3, it can still see the drop of 7.
  if (!wasGrounded_ && grounded)
    if (const BaseGameplayRule* rule = CurrentGameplayRule()) rule->ApplyFallDamage(*this, groundedPosition_);
  if (grounded) {
    wasGrounded_ = true;
    groundedPosition_ = CacheTransform()->Position();
  } else {
    // While riding the point follows the ride, so a fall after leaving is measured from there.
    wasGrounded_ = PassengingVehicleEntity() != nullptr;
    if (wasGrounded_) groundedPosition_ = CacheTransform()->Position();
  }
}

// Returns whether the character may move on its own, which is false while riding or at or below
// the map's dead height. The height isn't checked until the countdown after a respawn has run out.
bool CharacterEntity::UpdateDeadHeight(float dt) {
  bool movementAllowed = PassengingVehicleEntity() == nullptr;
  if (respawnGroundedCheckCountDown > 0) {
    respawnGroundedCheckCountDown -= dt;
    return movementAllowed;
  }
  IEntityGameInstance* instance = EntityGameInstance();
  BaseMapInfo* map = CurrentMapInfo();
  if (!map || (instance && instance->IsDimension2D())) return movementAllowed;
  // The limit itself counts as too low: with a dead height of -100, a character at -99.9 is fine
  // and one at -100 is not.
  if (CacheTransform()->Position().y > map->DeadY()) return movementAllowed;
  // The HP test makes the kill happen once, not in each frame that the body stays down there.
  // Clients only stop the movement.
  if (IsServer() && CurrentHp() > 0) {
    SetCurrentHp(0);
    Killed(this);
  }
  return false;
}

// Runs in each frame while HP is 0 or less, so whatever is added here must bear being repeated.
void CharacterEntity::UpdateDeathCleanUp() {
  if (CurrentHp() > 0) return;
  ClearActionStates();
  if (isCastingSkillCanBeInterrupted && !isCastingSkillInterrupted) isCastingSkillInterrupted = true;
  ExitVehicle();
}

void CharacterEntity::UpdateMovementSwitch(bool movementAllowed) {
  IGameEntityComponent* component = MovementComponent();
  // Acts only on a change. Movement is stopped while the component is still enabled, then the
  // component is switched off.
  if (!component || component->ComponentEnabled() == movementAllowed) return;
  if (!movementAllowed)
    if (IEntityMovement* movement = Movement()) movement->StopMove();
  component->SetComponentEnabled(movementAllowed);
}

// The model manager is updated on servers too; what follows the client check only feeds animation.
void CharacterEntity::UpdateModels() {
  if (modelManager_) {
    IVehicleEntity* vehicle = PassengingVehicleEntity();
    modelManager_->UpdatePassengingVehicle(vehicle ? vehicle->GetVehicleData() : nullptr,
                                           vehicle ? GetPassengingVehicle().seatIndex : 0);
    if (BaseCharacterModel* active = modelManager_->ActiveModel()) model = active;
    CharacterDataCache* caches = Caches();
    modelManager_->SetIsHide(CharacterModelManager::HIDE_SETTER_ENTITY, caches && caches->IsHide());
  }
  if (!IsClient()) return;
  const bool dead = CurrentHp() <= 0;
  const float speedMultiplier = MoveAnimationSpeedMultiplier();
  auto push = [&](BaseCharacterModel* target) {
    target->SetIsDead(dead);
    target->SetMoveAnimationSpeedMultiplier(speedMultiplier);
    target->SetMovementState(GetMovementState(), GetExtraMovementState(), GetDirection2D());
  };
  // Without an active character model, a model that can at least move still gets speed and
  // movement, but no death state.
  if (BaseCharacterModel* active = CharacterModel()) push(active);
  else if (auto* moveModel = dynamic_cast<IMoveModel*>(model)) {
    moveModel->SetMoveAnimationSpeedMultiplier(speedMultiplier);
    moveModel->SetMovementState(GetMovementState(), GetExtraMovementState(), GetDirection2D());
  }
  if (BaseCharacterModel* fps = FpsModel(); fps && fps->GetGameObject().ActiveInHierarchy()) push(fps);
}

// Shows at most one message per COMBATANT_MESSAGE_DELAY. The countdown also runs while the queue
// is empty, so the first message after a pause appears at once.
void CharacterEntity::UpdateGameMessages(float dt) {
  if (!IsOwnerClient()) return;
  if (pushGameMessageCountDown_ > 0) pushGameMessageCountDown_ -= dt;
  if (pushGameMessageCountDown_ > 0 || pushingGameMessages_.empty()) return;
  pushGameMessageCountDown_ = COMBATANT_MESSAGE_DELAY;
  const GameMessage::Type type = pushingGameMessages_.front();
  // Removed before the listeners run, so one that queues another message finds the queue
  // consistent.
  pushingGameMessages_.pop_front();
  onShowGameMessage.Invoke(type);
}

void CharacterEntity::OnTeleport(const Engine::Vector3& position) {
  BaseCharacterEntity::OnTeleport(position);
  // Counting the destination as the last ground keeps the height difference of the teleport from
  // being taken for a fall.
  wasGrounded_ = true;
  groundedPosition_ = position;
  SetTargetEntity(nullptr);
}

}  // namespace Varkendel
