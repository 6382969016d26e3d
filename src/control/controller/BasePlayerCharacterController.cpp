/*
 * Binds the world's player controller to the character this client owns and turns actions on the
 * targeted building into requests. Awake registers the controller under three interfaces;
 * SetPlayerCharacterEntity then runs Desetup for the old character and Setup for the new one,
 * which connect the HUD and the request channel. The building methods without a parameter read the
 * target, send its object id or open a dialog, and then deselect it. HUD, requests and dialogs are
 * looked up in the world at each use instead of being cached.
 */
#include "control/controller/BasePlayerCharacterController.h"

#include <memory>

#include "control/controller/ControllerBuildingView.h"
#include "control/controller/GameControllerDialogs.h"
#include "control/controller/IControllerBuilding.h"
#include "control/controller/IControllerRequests.h"
#include "control/controller/PlayerControllerRequests.h"
#include "definitions/driving/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IGamePlayUi.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

namespace {

using GameAssets::Scripts::Managers::IPlayerController;

// Makes `controller` the world's single of interface T, in place of an earlier one.
template <class T>
void TakeSingle(Engine::World& world, T* controller) {
  // The earlier holder is taken out first; when `controller` already holds the place, nothing is
  // unregistered.
  if (T* previous = world.Single<T>(); previous && previous != controller) world.UnregisterSingle<T>(previous);
  world.RegisterSingle<T>(controller);
}

IControllerBuilding* BuildingOf(BaseGameEntity* entity) { return ControllerBuildingView::Of(entity); }

}  // namespace

void BasePlayerCharacterController::Awake() {
  Engine::World& world = GetWorld();
  TakeSingle<BasePlayerCharacterController>(world, this);
  TakeSingle<IOwningCharacterController>(world, this);
  TakeSingle<IPlayerController>(world, this);
}

void BasePlayerCharacterController::OnDestroy() {
  // Runs while the controller is still registered, so HUD code and onDesetup handlers can still
  // reach it through the world.
  Desetup(playerCharacterEntity_.Get());
  Engine::World& world = GetWorld();
  world.UnregisterSingle<BasePlayerCharacterController>(this);
  world.UnregisterSingle<IOwningCharacterController>(this);
  world.UnregisterSingle<IPlayerController>(this);
}

void BasePlayerCharacterController::SetPlayerCharacterEntity(BasePlayerCharacterEntity* entity) {
  // A null entity or another client's character returns before Desetup, so the present binding
  // stays as it is; this call cannot be used to unbind.
  if (!entity || !entity->IsOwnerClient()) return;
  // The old character is let go while playerCharacterEntity_ still names it, and Setup runs once
  // the new one is stored, so handlers of both events see the matching character. On the first
  // binding Desetup gets null, skips the HUD and still raises onDesetup.
  Desetup(playerCharacterEntity_.Get());
  playerCharacterEntity_ = entity;
  Setup(entity);
}

const ICharacterData* BasePlayerCharacterController::OwningCharacterData() const {
  return playerCharacterEntity_.Get();
}

CharacterEntity* BasePlayerCharacterController::PlayerCharacterEntity() const { return playerCharacterEntity_.Get(); }

void BasePlayerCharacterController::Setup(BasePlayerCharacterEntity* entity) {
  // A request channel already registered in the world takes precedence; the controller makes its
  // own around the character only when there is none.
  if (entity && !GetWorld().Single<IControllerRequests>()) {
    playerRequests_ = std::make_unique<PlayerControllerRequests>(*entity);
    GetWorld().RegisterSingle<IControllerRequests>(playerRequests_.get());
  }
  // The HUD is created from the reference prefab only when the world has none, so binding another
  // character reuses it. The world is asked again afterwards, since the instantiated object itself
  // is not kept here.
  if (!GamePlayUi()) {
    const auto* references = GameAssets::Scripts::Managers::ReferenceManager::Instance();
    if (references && references->gamePlayUi) Engine::Instantiate(*references->gamePlayUi);
  }
  if (IGamePlayUi* ui = GamePlayUi()) ui->OnControllerSetup(entity);
  // Raised last, when the requests and the HUD have been dealt with.
  onSetup.Invoke(this);
}

void BasePlayerCharacterController::Desetup(BasePlayerCharacterEntity* entity) {
  // The HUD's handlers on the character end whenever the controller lets go of it.
  if (IGamePlayUi* ui = GamePlayUi(); ui && entity) ui->OnControllerDesetup(entity);
  // Set only if Setup registered this controller's own channel, so one supplied by others stays
  // registered. It is unregistered before it is freed, so the world never keeps a pointer to a
  // dead object.
  if (playerRequests_) {
    GetWorld().UnregisterSingle<IControllerRequests>(playerRequests_.get());
    playerRequests_.reset();
  }
  onDesetup.Invoke(this);
}

IGamePlayUi* BasePlayerCharacterController::GamePlayUi() const { return GetWorld().Single<IGamePlayUi>(); }

// Dialogs registered in the world win over the controller's own, which are made on first need and
// then kept for later calls.
IControllerDialogs& BasePlayerCharacterController::Dialogs() {
  if (IControllerDialogs* dialogs = GetWorld().Single<IControllerDialogs>()) return *dialogs;
  if (!gameDialogs_) gameDialogs_ = std::make_unique<GameControllerDialogs>(GetWorld());
  return *gameDialogs_;
}

IControllerRequests* BasePlayerCharacterController::Requests() const {
  return GetWorld().Single<IControllerRequests>();
}

BaseGameEntity* BasePlayerCharacterController::TargetBuildingEntity() const {
  // Gives null when the target is gone or is not a building, which makes the building actions
  // below do nothing for such targets.
  return dynamic_cast<BuildingEntity*>(targetEntity_.Get());
}

void BasePlayerCharacterController::SetQueueUsingSkill(std::optional<Engine::Vector3> aimPosition, BaseSkill* skill,
                                                       int16_t level, int16_t itemIndex) {
  // There is a single slot, so a newly queued skill replaces the one still waiting.
  queueUsingSkill_ = UsingSkillData{aimPosition, skill, level, itemIndex};
}

void BasePlayerCharacterController::ClearQueueUsingSkill() { queueUsingSkill_ = UsingSkillData{}; }

void BasePlayerCharacterController::DeselectBuilding() { targetEntity_ = nullptr; }

void BasePlayerCharacterController::DestroyBuilding() {
  BaseGameEntity* building = TargetBuildingEntity();
  if (!building) return;
  // Only a request is sent; nothing here changes the building itself. The target is cleared even
  // when the world has no request channel.
  if (IControllerRequests* requests = Requests()) requests->DestroyBuilding(building->ObjectId());
  DeselectBuilding();
}

void BasePlayerCharacterController::LockBuilding() {
  BaseGameEntity* building = TargetBuildingEntity();
  if (!building) return;
  if (IControllerRequests* requests = Requests()) requests->LockBuilding(building->ObjectId());
  DeselectBuilding();
}

void BasePlayerCharacterController::UnlockBuilding() {
  BaseGameEntity* building = TargetBuildingEntity();
  if (!building) return;
  if (IControllerRequests* requests = Requests()) requests->UnlockBuilding(building->ObjectId());
  DeselectBuilding();
}

void BasePlayerCharacterController::SetBuildingPassword() {
  BaseGameEntity* building = TargetBuildingEntity();
  if (!building) return;
  // The id is copied because the answer arrives through a callback, by which time the target has
  // been cleared and the building may be gone. The Ref lets the callback notice that the
  // controller has been destroyed.
  const uint32_t objectId = building->ObjectId();
  Engine::Ref<BasePlayerCharacterController> self(this);
  Dialogs().ShowPinDialog(IControllerDialogs::PinPurpose::SetPassword, 6, [self, objectId](const std::string& pin) {
    if (self && self->Requests()) self->Requests()->SetBuildingPassword(objectId, pin);
  });
  DeselectBuilding();
}

void BasePlayerCharacterController::ActivateBuilding() {
  BaseGameEntity* building = TargetBuildingEntity();
  if (!building) return;
  ActivateBuilding(building);
  DeselectBuilding();
}

// Opens a door or a storage, asking for a PIN first only if the piece is both lockable and locked.
// `kind` is read before the dialog is shown and is not captured, so it need not outlive this call.
void BasePlayerCharacterController::OpenWithPin(BaseGameEntity* building, const IControllerBuilding& kind, bool door) {
  const uint32_t objectId = building->ObjectId();
  // Captures a bare `this`, so the delayed path below must check its Ref before calling it. The
  // request channel is looked up when the lambda runs, not when it is made.
  auto open = [this, door, objectId](const std::string& password) {
    IControllerRequests* requests = Requests();
    if (!requests) return;
    if (door) requests->OpenDoor(objectId, password);
    else requests->OpenStorage(objectId, password);
  };
  if (!kind.Lockable() || !kind.IsLocked()) {
    open("");
    return;
  }
  Engine::Ref<BasePlayerCharacterController> self(this);
  Dialogs().ShowPinDialog(IControllerDialogs::PinPurpose::EnterPassword, 6, [self, open](const std::string& pin) {
    if (self) open(pin);
  });
}

void BasePlayerCharacterController::ActivateBuilding(BaseGameEntity* building) {
  if (!building) return;
  if (const IControllerBuilding* kind = BuildingOf(building)) {
    switch (kind->BuildingKind()) {
      case IControllerBuilding::Kind::Door:
        // An open door closes straight away without a PIN, even if it is locked; only opening goes
        // through OpenWithPin.
        if (kind->IsOpen()) {
          if (IControllerRequests* requests = Requests()) requests->CloseDoor(building->ObjectId());
        } else {
          OpenWithPin(building, *kind, true);
        }
        break;
      case IControllerBuilding::Kind::Storage: OpenWithPin(building, *kind, false); break;
      case IControllerBuilding::Kind::Workbench:
        if (IGamePlayUi* ui = GamePlayUi()) ui->ShowWorkbenchDialog(building);
        break;
      case IControllerBuilding::Kind::Other: break;
    }
  }
  // Raised for every non-null entity, including those of kind Other or without a building view,
  // and without waiting for a PIN to be entered.
  onActivateBuilding.Invoke(building);
}

}  // namespace Varkendel
