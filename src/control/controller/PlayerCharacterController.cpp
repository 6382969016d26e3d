/*
 * Runs one frame of the player controller on the owning client and holds what that frame depends
 * on: the two detectors, the physics queries, and the fallback input and camera. Awake builds
 * these and registers the controller with the world, and OnDestroy undoes it. Setup and Desetup
 * attach it to one character and detach it again. Update then works in a fixed order: death and
 * camera first, then aim, then input, then following and building. Later steps read members that
 * earlier ones stored, such as centerRay_ and deltaTime_, so the order of the calls matters.
 */
#include "control/controller/PlayerCharacterController.h"

#include "base/physics/PhysicFunctions.h"
#include "base/physics/PhysicFunctions2D.h"
#include "control/controller/CameraControllerCamera.h"
#include "control/controller/IControllerCamera.h"
#include "control/controller/IControllerDialogs.h"
#include "control/controller/IControllerInput.h"
#include "control/controller/NearbyEntityDetector.h"
#include "control/controller/PlayerInputManagerInput.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IGamePlayUi.h"

namespace Varkendel {

namespace {

// The detector gets a game object of its own, which OnDestroy has to destroy explicitly.
NearbyEntityDetector* MakeDetector(Engine::World& world, const char* name, float radius) {
  Engine::GameObject* object = Engine::GameObject::Create(world, name);
  auto* detector = object->AddComponent<NearbyEntityDetector>();
  detector->detectingRadius = radius;
  return detector;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// held by its unique_ptr members, and deleting those needs the complete types included above.
PlayerCharacterController::PlayerCharacterController() = default;
PlayerCharacterController::~PlayerCharacterController() = default;

// Without a game instance both detectors fall back to a radius of 1, and the physics queries are
// the 3D ones.
void PlayerCharacterController::Awake() {
  BasePlayerCharacterController::Awake();
  constructingBuilding_ = nullptr;
  buildingItemIndex_ = -1;
  isLeftHandAttacking_ = false;
  Engine::World& world = GetWorld();
  const GameInstance* instance = GameInstance::Instance();
  NearbyEntityDetector* activatable =
      MakeDetector(world, "_ActivatingEntityDetector", instance ? instance->conversationDistance : 1.0f);
  activatable->Finds().findNpc = true;
  activatable->Finds().findBuilding = true;
  activatable->Finds().findOnlyAliveBuildings = true;
  activatable->Finds().findOnlyActivatableBuildings = true;
  activatable->Finds().findVehicle = true;
  activatable->Finds().findWarpPortal = true;
  activatableDetector_ = activatable;
  NearbyEntityDetector* drops =
      MakeDetector(world, "_ItemDropEntityDetector", instance ? instance->pickUpItemDistance : 1.0f);
  drops->Finds().findItemDrop = true;
  itemDropDetector_ = drops;
  if (instance && instance->IsDimension2D()) physicFunctions_ = std::make_unique<PhysicFunctions2D>(512);
  else physicFunctions_ = std::make_unique<PhysicFunctions>(512);
  // These two are fallbacks: ControllerInput and ControllerCamera prefer whatever the world has
  // registered and use these otherwise.
  gameInput_ = std::make_unique<PlayerInputManagerInput>(world);
  gameCamera_ = std::make_unique<CameraControllerCamera>(world);
  // Building items aim their placement through the world's controller.
  if (IBuildAimController* previous = world.Single<IBuildAimController>(); previous && previous != this)
    world.UnregisterSingle<IBuildAimController>(previous);
  // For each of the three interfaces an earlier holder is unregistered first, so the controller
  // that woke last takes over the role.
  world.RegisterSingle<IBuildAimController>(this);
  if (IItemHotkeyUser* previous = world.Single<IItemHotkeyUser>(); previous && previous != this)
    world.UnregisterSingle<IItemHotkeyUser>(previous);
  world.RegisterSingle<IItemHotkeyUser>(this);
  if (IHotkeyUser* previous = world.Single<IHotkeyUser>(); previous && previous != this)
    world.UnregisterSingle<IHotkeyUser>(previous);
  world.RegisterSingle<IHotkeyUser>(this);
}

void PlayerCharacterController::OnDestroy() {
  BasePlayerCharacterController::OnDestroy();
  GetWorld().UnregisterSingle<IBuildAimController>(this);
  GetWorld().UnregisterSingle<IItemHotkeyUser>(this);
  GetWorld().UnregisterSingle<IHotkeyUser>(this);
  weaponAbility_.Release();
  // The reference may already read as none, for instance when the detector went first, so each one
  // is checked before its object is destroyed.
  if (NearbyEntityDetector* d = activatableDetector_.Get()) GetWorld().Destroy(&d->GetGameObject());
  if (NearbyEntityDetector* d = itemDropDetector_.Get()) GetWorld().Destroy(&d->GetGameObject());
}

IControllerInput* PlayerCharacterController::ControllerInput() const {
  if (auto* input = GetWorld().Single<IControllerInput>()) return input;
  return gameInput_.get();
}

// Returns null when the world has no registered camera and the fallback is missing or not present;
// Update then skips the whole frame. The static_cast holds because Awake stores nothing but a
// CameraControllerCamera in gameCamera_.
IControllerCamera* PlayerCharacterController::ControllerCamera() const {
  if (auto* camera = GetWorld().Single<IControllerCamera>()) return camera;
  auto* game = static_cast<CameraControllerCamera*>(gameCamera_.get());
  return game && game->Present() ? game : nullptr;
}

// Needs an input to exist: either one registered with the world or the one Awake creates.
const GameAssets::Scripts::Input::PlayerInputState& PlayerCharacterController::InputState() const {
  return ControllerInput()->State();
}

CharacterEntity* PlayerCharacterController::Character() const { return playerCharacterEntity_.Get(); }

// Having no character counts as dead, so callers need no separate null test.
bool PlayerCharacterController::IsDead() const {
  const CharacterEntity* character = Character();
  return !character || character->IsDead();
}

void PlayerCharacterController::Setup(BasePlayerCharacterEntity* entity) {
  BasePlayerCharacterController::Setup(entity);
  if (!entity) return;
  // Starts from the way the character already faces; otherwise the look direction would still be
  // the default forward or that of the previous character.
  if (Engine::Transform* movement = entity->MovementTransform()) targetLookDirection_ = movement->Forward();
  SetupEquipWeapons();
  // The handlers capture a checked reference instead of a bare this, so an event raised after the
  // controller is gone does nothing.
  Engine::Ref<PlayerCharacterController> self(this);
  weaponSetHandle_ = entity->onEquipWeaponSetChange.Add([self](uint8_t) {
    if (self) self->SetupEquipWeapons();
  });
  weaponSetsHandle_ = entity->onSelectableWeaponSetsOperation.Add([self](Engine::SyncListOp, int32_t) {
    if (self) self->SetupEquipWeapons();
  });
}

// The camera lets go of its target even when entity is null; the handlers are removed by the
// handles that Setup stored.
void PlayerCharacterController::Desetup(BasePlayerCharacterEntity* entity) {
  BasePlayerCharacterController::Desetup(entity);
  if (IControllerCamera* camera = ControllerCamera()) camera->SetTarget(nullptr);
  if (!entity) return;
  entity->onEquipWeaponSetChange.Remove(weaponSetHandle_);
  entity->onSelectableWeaponSetsOperation.Remove(weaponSetsHandle_);
}

// Runs every frame, so the dead branch repeats for as long as the character is dead and must give
// the same result each time.
void PlayerCharacterController::UpdateDeadState(CharacterEntity& character) {
  IGamePlayUi* ui = GamePlayUi();
  if (character.IsDead()) {
    ClearQueueUsingSkill();
    destination_.reset();
    isFollowingTarget_ = false;
    ClearTarget(false);
    CancelBuild();
    if (ui) ui->SetTargetEntity(nullptr);
    weaponAbility_.ForceDeactivated();
    // Saved only on the first dead frame. On the second, viewMode is already Tps, and saving it
    // again would lose an Fps choice that has to return on revival.
    if (!viewModeBeforeDead_) viewModeBeforeDead_ = viewMode;
    viewMode = ShooterControllerViewMode::Tps;
    return;
  }
  if (ui) ui->SetTargetEntity(SelectedEntity());
  if (viewModeBeforeDead_) {
    viewMode = *viewModeBeforeDead_;
    viewModeBeforeDead_.reset();
  }
}

void PlayerCharacterController::UpdateCamera(CharacterEntity& character, IControllerCamera& camera) {
  // Zoom values are sent only when the mode differs from the last one sent, while offset and
  // target are refreshed every frame.
  if (viewMode != dirtyViewMode_) {
    dirtyViewMode_ = viewMode;
    camera.SetZoom(CameraZoomDistance(), CameraMinZoomDistance(), CameraMaxZoomDistance());
  }
  camera.SetTargetOffset(CameraTargetOffset());
  camera.SetTarget(viewMode == ShooterControllerViewMode::Fps ? character.FpsCameraTargetTransform()
                                                              : character.TpsCameraTargetTransform());
}

void PlayerCharacterController::Update() {
  BasePlayerCharacterEntity* player = playerCharacterEntity_.Get();
  IControllerCamera* camera = ControllerCamera();
  if (!player || !player->IsOwnerClient() || !camera) return;
  CharacterEntity& character = *player;
  // Must come before UpdateCamera, since death forces the Tps view and the camera should follow
  // that in the same frame.
  UpdateDeadState(character);
  UpdateCamera(character, *camera);

  deltaTime_ = GetWorld().GetTime().deltaTime;
  IControllerDialogs& dialogs = Dialogs();
  isBlockController_ = dialogs.IsBlockController();
  camera->BlockInput(isBlockController_);

  UpdateCrosshair();
  // Cleared each frame; Attack and UseSkill set it again from the result of their requests.
  isDoingAction_ = false;
  weaponAbility_.Update(deltaTime_);

  // While a dialog blocks the controller or a text field has focus, the character is told to stand
  // still and the weapon ability is switched off. The early return also skips following, but
  // destination_ is kept.
  if (isBlockController_ || dialogs.IsFocusInputField()) {
    mustReleaseFireKey_ = false;
    character.KeyMovement(Engine::Vector3::zero, MovementState::None);
    weaponAbility_.Deactivate();
    return;
  }

  // Refreshed before any aiming, because TakeHit, UpdateTargetBattleMode and the movement code
  // work from these values.
  centerRay_ = camera->CenterRay();
  centerOriginToCharacterDistance_ = Engine::Vector3::Distance(centerRay_.origin, character.GetTransform().Position());
  cameraForward_ = ControllerRules::Flatten(camera->CameraForward());
  cameraRight_ = ControllerRules::Flatten(camera->CameraRight());

  // Read once, so the aim step and the input step below agree on the mode even if the preview
  // appears or goes in between.
  const bool building = ConstructingBuildingEntity() != nullptr;
  if (!building) {
    UpdateTargetBattleMode(character, *camera);
  } else {
    ControllerAimAssist off;
    camera->SetAimAssist(off);
    UpdateBuildingPartPreviewPosition(*camera);
    CheckBuildingPossibility();
  }
  player->SetAimPosition(true, aimPosition_);
  if (!building) UpdateInputsBattleMode(character);
  else SetTargetLookDirectionWhileMoving();

  // The destination counts as reached a little early: with a stopping distance of 0.25 it is
  // dropped once the character is nearer than 0.75. The distance is measured from the movement
  // transform when there is one.
  if (destination_) {
    const Engine::Transform* movement = character.MovementTransform();
    const Engine::Vector3 at = movement ? movement->Position() : character.GetTransform().Position();
    if (Engine::Vector3::Distance(at, *destination_) < character.StoppingDistance() + 0.5f) destination_.reset();
  }
  UpdateInput(character);
  UpdateFollowTarget(character);
  UpdateBuildingItem();
}

}  // namespace Varkendel
