#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/movement/MovementTypes.h"
#include "control/controller/BasePlayerCharacterController.h"
#include "control/controller/ControllerRules.h"
#include "control/controller/ControllerWeaponAbility.h"
#include "control/controller/NearbyEntityDetector.h"
#include "definitions/items/CrosshairSetting.h"
#include "definitions/items/IBuildAimController.h"
#include "definitions/items/IShooterWeaponController.h"
#include "definitions/items/IZoomWeaponAbilityController.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/physics/RaycastHit.h"
#include "screens/hotkeys/IHotkeyUser.h"
#include "screens/items/IItemRequests.h"
#include "ui/input/PlayerInputState.h"

class IWeaponItem;

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Varkendel {

class CharacterEntity;
class IControllerCamera;
class IControllerInput;
class IPhysicFunctions;

// What the controller does with its target on arrival.
enum class TargetActionType : int32_t { Activate = 0, Attack = 1, UseSkill = 2, ViewOptions = 3 };

// The player controller the game uses: every frame on the owning client it feeds the camera, aims
// through the screen centre, turns the input into requests of the character and movement
// commands, activates what is selected or nearby, walks to a picked target and acts on it, uses
// the queued skill and keeps the crosshair and the weapon's ability in step.
class PlayerCharacterController : public BasePlayerCharacterController,
                                  public IZoomWeaponAbilityController,
                                  public IBuildAimController,
                                  public IItemHotkeyUser,
                                  public IHotkeyUser {
 public:
  // A hotkey slot's use: what the hotkey holds, aimed at `aimPosition` when given.
  void UseHotkey(HotkeyType type, const std::string& relateId, std::optional<Engine::Vector3> aimPosition) override {
    UseHotkey(static_cast<int32_t>(type), relateId, aimPosition);
  }
  // The item card's use action: the item as its hotkey would use it.
  void UseItemHotkey(const std::string& characterItemId) override;
  // ---- template settings ----------------------------------------------------------------------
  ShooterControllerViewMode viewMode = ShooterControllerViewMode::Tps;
  float findTargetRaycastDistance = 16;
  bool turnForwardWhileDoingAction = true;
  float turnSpeed = 0, turnSpeedWhileSprinting = 0, turnSpeedWhileCrouching = 0, turnSpeedWileCrawling = 0,
        turnSpeedWileSwimming = 0, turnSpeedWileDoingAction = 0;
  bool aimAssistOnFireOnly = false;
  float aimAssistRadius = 0.5f;
  float aimAssistXSpeed = 20, aimAssistYSpeed = 20;
  bool wasdLockAttackTarget = false;
  bool pointClickSetTargetImmediately = false;
  bool pointClickInterruptCastingSkill = false;
  float tpsZoomDistance = 3, tpsMinZoomDistance = 3, tpsMaxZoomDistance = 3;
  Engine::Vector3 tpsTargetOffset{0.75f, 1.25f, 0};
  Engine::Vector3 tpsTargetOffsetWhileCrouching{0.75f, 0.75f, 0};
  Engine::Vector3 tpsTargetOffsetWhileCrawling{0.75f, 0.5f, 0};
  float tpsFov = 60, tpsNearClipPlane = 0.3f, tpsFarClipPlane = 1000;
  float fpsZoomDistance = 0;
  Engine::Vector3 fpsTargetOffset;
  float fpsFov = 40, fpsNearClipPlane = 0.01f, fpsFarClipPlane = 1000;
  // The crosshair element and the scope picture; when unset, those of the gameplay UI.
  Engine::Ref<Engine::RectTransform> crosshairRect;
  Engine::Ref<Engine::Image> zoomCrosshairImage;

  template <class V>
  void Fields(V& v) {
    v("viewMode", viewMode);
    v("findTargetRaycastDistance", findTargetRaycastDistance);
    v("turnForwardWhileDoingAction", turnForwardWhileDoingAction);
    v("turnSpeed", turnSpeed);
    v("turnSpeedWhileSprinting", turnSpeedWhileSprinting);
    v("turnSpeedWhileCrouching", turnSpeedWhileCrouching);
    v("turnSpeedWileCrawling", turnSpeedWileCrawling);
    v("turnSpeedWileSwimming", turnSpeedWileSwimming);
    v("turnSpeedWileDoingAction", turnSpeedWileDoingAction);
    v("aimAssistOnFireOnly", aimAssistOnFireOnly);
    v("aimAssistRadius", aimAssistRadius);
    v("aimAssistXSpeed", aimAssistXSpeed);
    v("aimAssistYSpeed", aimAssistYSpeed);
    v("wasdLockAttackTarget", wasdLockAttackTarget);
    v("pointClickSetTargetImmediately", pointClickSetTargetImmediately);
    v("pointClickInterruptCastingSkill", pointClickInterruptCastingSkill);
    v("tpsZoomDistance", tpsZoomDistance);
    v("tpsMinZoomDistance", tpsMinZoomDistance);
    v("tpsMaxZoomDistance", tpsMaxZoomDistance);
    v("tpsTargetOffset", tpsTargetOffset);
    v("tpsTargetOffsetWhileCrouching", tpsTargetOffsetWhileCrouching);
    v("tpsTargetOffsetWhileCrawling", tpsTargetOffsetWhileCrawling);
    v("tpsFov", tpsFov);
    v("tpsNearClipPlane", tpsNearClipPlane);
    v("tpsFarClipPlane", tpsFarClipPlane);
    v("fpsZoomDistance", fpsZoomDistance);
    v("fpsTargetOffset", fpsTargetOffset);
    v("fpsFov", fpsFov);
    v("fpsNearClipPlane", fpsNearClipPlane);
    v("fpsFarClipPlane", fpsFarClipPlane);
  }

  PlayerCharacterController();
  ~PlayerCharacterController() override;

  // ---- the frame's outcome, as a test or a HUD element reads it -------------------------------
  const Engine::Vector3& AimPosition() const { return aimPosition_; }
  const std::optional<Engine::Vector3>& Destination() const { return destination_; }
  TargetActionType GetTargetActionType() const { return targetActionType_; }
  bool IsFollowingTarget() const { return isFollowingTarget_; }
  bool MustReleaseFireKey() const { return mustReleaseFireKey_; }
  bool IsLeftHandAttacking() const { return isLeftHandAttacking_; }
  NearbyEntityDetector* ActivatableEntityDetector() const { return activatableDetector_.Get(); }
  NearbyEntityDetector* ItemDropEntityDetector() const { return itemDropDetector_.Get(); }

  // ---- point-click, follow target and hotkeys ------------------------------------------------
  void SetTarget(BaseGameEntity* entity, TargetActionType actionType, bool checkControllerMode = true);
  void ClearTarget(bool exceptSelectedTarget = false);
  void DeselectBuilding() override;
  void UseHotkey(int32_t hotkeyType, const std::string& relateId, std::optional<Engine::Vector3> aimPosition);
  bool RequestUsePendingSkill();
  bool RequestAttack();

  // ---- IShooterWeaponController --------------------------------------------------------------
  ShooterControllerViewMode GetViewMode() const override { return viewMode; }
  void SetViewMode(ShooterControllerViewMode mode) override { viewMode = mode; }
  float CameraZoomDistance() const;
  float CameraMinZoomDistance() const;
  float CameraMaxZoomDistance() const;
  Engine::Vector3 CameraTargetOffset() const;
  float GetCameraFov() const override { return viewMode == ShooterControllerViewMode::Fps ? fpsFov : tpsFov; }
  float CameraNearClipPlane() const;
  float CameraFarClipPlane() const;
  float GetCurrentCameraFov() const override;
  void SetCurrentCameraFov(float fov) override;
  void SetRotationSpeedScale(float scale) override;
  void SetHideCrosshair(bool hide) override { hideCrosshair_ = hide; }
  bool HideCrosshair() const { return hideCrosshair_; }
  void UpdateCameraSettings() override {}
  const CrosshairSetting& CurrentCrosshairSetting() const { return crosshairSetting_; }
  const Engine::Vector2& CurrentCrosshairSize() const { return crosshairSize_; }
  bool IsCrosshairShown() const { return crosshairShown_; }

  // ---- IWeaponAbilityController and IZoomWeaponAbilityController ------------------------------
  void SetOwningCharacterIsHide(uint8_t setter, bool isHide) override;
  void InitialZoomCrosshair() override;
  void SetZoomCrosshairSprite(const Engine::AssetReference& sprite) override;
  void SetShowZoomCrosshair(bool show) override;
  // Whether the scope picture is there and its object is active.
  bool ShowZoomCrosshair();
  BaseWeaponAbility* WeaponAbility() const override { return weaponAbility_.Ability(); }
  WeaponAbilityState GetWeaponAbilityState() const { return weaponAbility_.State(); }
  void ActivateWeaponAbility() { weaponAbility_.Activate(); }
  void DeactivateWeaponAbility() { weaponAbility_.Deactivate(); }

  // ---- building placement preview (PlayerCharacterControllerBuilding.cpp) --------------------
  // A fresh preview of the piece in front of the character, placed once; none (and nothing
  // changes) under water or while boarding a car.
  std::optional<Engine::Vector3> UpdateBuildAimControls(Engine::Vector2 aimAxes,
                                                        BuildingEntity* buildingEntity) override;
  void FinishBuildAimControls(bool isCancel) override;
  // Every frame while a preview exists: the snapped pose, the rotation inputs, the mesh that
  // follows, then whether the piece may stand there.
  void UpdateBuildingPartPreviewPosition(const IControllerCamera& camera);
  void CheckBuildingPossibility();
  // The destroy input: the first turns the preview into the remover, the next destroys the piece
  // the remover touches.
  void DestroySelectedBuilding();
  // Whether a snap area the preview accepts lies under the aim or the pointer.
  bool FindAndSetBuildingAreaByAxes(const IControllerCamera& camera, Engine::Vector2 aimAxes);
  bool FindAndSetBuildingAreaByMousePosition(const IControllerCamera& camera);
  bool LoopSetBuildingArea(int32_t count);
  static Engine::Vector3 PositionToGrid(float gridSize, float gridOffset, const Engine::Vector3& position);
  static int32_t ClampAngleBetweenMinAndMax(int32_t angle, int32_t min, int32_t max);
  int32_t BuildXRotate() const { return buildXRotate_; }
  int32_t BuildYRotate() const { return buildYRotate_; }
  bool IsRotatingPreview() const { return rotating_; }
  const Engine::Vector3& LookDistance() const { return lookDistance_; }

  // Re-reads the character's weapons in hand: crosshair, hands and weapon ability.
  void SetupEquipWeapons();
  void UpdateCrosshair(const CrosshairSetting& setting, float power);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void Setup(BasePlayerCharacterEntity* entity) override;
  void Desetup(BasePlayerCharacterEntity* entity) override;

 private:
  IControllerInput* ControllerInput() const;
  IControllerCamera* ControllerCamera() const;
  CharacterEntity* Character() const;
  const GameAssets::Scripts::Input::PlayerInputState& InputState() const;
  bool IsDead() const;

  // Frame road (PlayerCharacterController.cpp).
  void UpdateDeadState(CharacterEntity& character);
  void UpdateCamera(CharacterEntity& character, IControllerCamera& camera);
  // Battle mode (PlayerCharacterControllerBattle.cpp).
  void UpdateTargetBattleMode(CharacterEntity& character, IControllerCamera& camera);
  bool TakeHit(CharacterEntity& character, int32_t index, bool aimIsAttack);
  void UpdateInputsBattleMode(CharacterEntity& character);
  void Activate(CharacterEntity& character);
  void Attack(CharacterEntity& character, bool isLeftHand);
  void UseSkill(CharacterEntity& character, bool isLeftHand);
  void ReloadAmmo(CharacterEntity& character);
  // Input and movement (PlayerCharacterControllerMovement.cpp).
  void UpdateInput(CharacterEntity& character);
  void ActivateNearby(CharacterEntity& character);
  void UpdateActionInput(CharacterEntity& character);
  void SetTargetLookDirectionWhileDoingAction();
  void SetTargetLookDirectionWhileMoving();
  void UpdateLookAtTarget(CharacterEntity& character);
  Engine::Vector3 GetMoveDirection(float horizontal, float vertical) const;
  // Point-click, follow target and queued skill (PlayerCharacterControllerFollow.cpp).
  void UpdatePointClickInput(CharacterEntity& character);
  void OnPointClickOnGround(CharacterEntity& character, const Engine::Vector3& position);
  void UpdateFollowTarget(CharacterEntity& character);
  bool DoActionOrMoveTo(CharacterEntity& character, const Engine::Vector3& position, float distance,
                        BaseGameEntity* entity);
  void UpdateTargetEntityPosition(CharacterEntity& character, const Engine::Vector3& measuring,
                                  const Engine::Vector3& target, float distance);
  void StopFollowing(CharacterEntity& character);
  void UpdateQueuedSkill(CharacterEntity& character);
  void TurnCharacterToPosition(CharacterEntity& character, const Engine::Vector3& position);
  void UseHotkeySkill(CharacterEntity& character, const std::string& id, std::optional<Engine::Vector3> aimPosition);
  void UseHotkeyItem(CharacterEntity& character, const std::string& id, std::optional<Engine::Vector3> aimPosition);
  // Crosshair (PlayerCharacterControllerShooter.cpp).
  void UpdateCrosshair();
  // The crosshair element and scope picture in use: the set ones, else the gameplay UI's.
  Engine::RectTransform* CrosshairElement();
  Engine::Image* ZoomCrosshair();

  Engine::Ref<NearbyEntityDetector> activatableDetector_;
  Engine::Ref<NearbyEntityDetector> itemDropDetector_;
  std::unique_ptr<IPhysicFunctions> physicFunctions_;
  std::unique_ptr<IControllerInput> gameInput_;
  std::unique_ptr<IControllerCamera> gameCamera_;

  std::optional<Engine::Vector3> destination_;
  std::optional<Engine::Vector3> targetPosition_;
  Engine::Ref<BaseGameEntity> targetPlayer_, targetNpc_, targetBuilding_, targetVehicle_, targetWarpPortal_;
  bool isBlockController_ = false;
  float deltaTime_ = 0;
  Engine::Ray centerRay_;
  float centerOriginToCharacterDistance_ = 0;
  Engine::Vector3 cameraForward_, cameraRight_;
  Engine::Vector3 aimPosition_, aimDirection_;
  Engine::Vector3 targetLookDirection_ = Engine::Vector3::forward;
  bool pressAttackRight_ = false;
  bool mustReleaseFireKey_ = false;
  bool isDoingAction_ = false;
  bool isLeftHandAttacking_ = false;
  bool isFollowingTarget_ = false;
  bool didActionOnTarget_ = false;
  TargetActionType targetActionType_ = TargetActionType::Activate;
  Engine::Vector3 previousPointClickPosition_ = Engine::Vector3::positiveInfinity;
  Engine::Vector3 moveDirection_;
  MovementState movementState_ = MovementState::None;
  std::optional<ShooterControllerViewMode> viewModeBeforeDead_;
  ShooterControllerViewMode dirtyViewMode_ = ShooterControllerViewMode::Tps;
  PointerHold pointerHold_;

  // Shooter state.
  CrosshairSetting crosshairSetting_;
  Engine::Vector2 crosshairSize_;
  bool crosshairShown_ = false;
  bool hideCrosshair_ = false;
  const IWeaponItem* rightHandWeapon_ = nullptr;
  const IWeaponItem* leftHandWeapon_ = nullptr;
  ControllerWeaponAbility weaponAbility_;
  uint64_t weaponSetHandle_ = 0;
  uint64_t weaponSetsHandle_ = 0;

  // Building preview state; the angles carry over from one preview to the next.
  Engine::Vector3 lookDistance_;
  int32_t buildXRotate_ = 0, buildYRotate_ = 0;
  bool rotating_ = false;
  float dot_ = 0;
};

}  // namespace Varkendel
