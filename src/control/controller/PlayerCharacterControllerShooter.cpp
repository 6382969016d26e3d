#include "control/controller/IControllerCamera.h"
#include "control/controller/PlayerCharacterController.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/items/IWeaponItem.h"
#include "entities/models/CharacterModelManager.h"
#include "entities/player/BasePlayerCharacterEntity.h"

namespace Varkendel {

float PlayerCharacterController::CameraZoomDistance() const {
  return viewMode == ShooterControllerViewMode::Fps ? fpsZoomDistance : tpsZoomDistance;
}
float PlayerCharacterController::CameraMinZoomDistance() const {
  return viewMode == ShooterControllerViewMode::Fps ? fpsZoomDistance : tpsMinZoomDistance;
}
float PlayerCharacterController::CameraMaxZoomDistance() const {
  return viewMode == ShooterControllerViewMode::Fps ? fpsZoomDistance : tpsMaxZoomDistance;
}
float PlayerCharacterController::CameraNearClipPlane() const {
  return viewMode == ShooterControllerViewMode::Fps ? fpsNearClipPlane : tpsNearClipPlane;
}
float PlayerCharacterController::CameraFarClipPlane() const {
  return viewMode == ShooterControllerViewMode::Fps ? fpsFarClipPlane : tpsFarClipPlane;
}

Engine::Vector3 PlayerCharacterController::CameraTargetOffset() const {
  if (viewMode == ShooterControllerViewMode::Fps) return fpsTargetOffset;
  const CharacterEntity* character = Character();
  const ExtraMovementState extra = character ? character->GetExtraMovementState() : ExtraMovementState::None;
  if (extra == ExtraMovementState::IsCrouching) return tpsTargetOffsetWhileCrouching;
  if (extra == ExtraMovementState::IsCrawling) return tpsTargetOffsetWhileCrawling;
  return tpsTargetOffset;
}

float PlayerCharacterController::GetCurrentCameraFov() const {
  const IControllerCamera* camera = ControllerCamera();
  return camera ? camera->FieldOfView() : GetCameraFov();
}

void PlayerCharacterController::SetCurrentCameraFov(float fov) {
  if (IControllerCamera* camera = ControllerCamera()) camera->SetFieldOfView(fov);
}

void PlayerCharacterController::SetRotationSpeedScale(float scale) {
  if (IControllerCamera* camera = ControllerCamera()) camera->SetRotationSpeedScale(scale);
}

void PlayerCharacterController::SetOwningCharacterIsHide(uint8_t setter, bool isHide) {
  CharacterEntity* character = Character();
  if (CharacterModelManager* models = character ? character->ModelManager() : nullptr)
    models->SetIsHide(setter, isHide);
}

void PlayerCharacterController::SetZoomCrosshairSprite(const Engine::AssetReference& /*sprite*/) {}

void PlayerCharacterController::SetShowZoomCrosshair(bool show) {
  if (hasZoomCrosshairImage) showZoomCrosshair_ = show;
}

void PlayerCharacterController::SetupEquipWeapons() {
  CharacterEntity* character = Character();
  if (!character) return;
  crosshairSetting_ = character->GetCrosshairSetting();
  UpdateCrosshair(crosshairSetting_, -crosshairSetting_.shrinkPerFrame);
  const EquipWeaponsPtr weapons = character->EquipWeapons();
  static const CharacterItem empty;
  const CharacterItem& right = weapons && weapons->rightHand ? *weapons->rightHand : empty;
  const CharacterItem& left = weapons && weapons->leftHand ? *weapons->leftHand : empty;
  rightHandWeapon_ = right.GetWeaponItem();
  leftHandWeapon_ = left.GetWeaponItem();
  weaponAbility_.SetupEquipWeapons(*this, right, left);
}

void PlayerCharacterController::UpdateCrosshair(const CrosshairSetting& setting, float power) {
  if (!crosshairRect) return;
  crosshairShown_ = (!setting.hidden && !hideCrosshair_) || ConstructingBuildingEntity() != nullptr;
  const ControllerRules::CrosshairStep step =
      ControllerRules::Spread(*crosshairRect, power, setting.minSpread, setting.maxSpread);
  crosshairSize_ = step.current;
  crosshairRect = step.element;
}

void PlayerCharacterController::UpdateCrosshair() {
  if (isDoingAction_) {
    UpdateCrosshair(crosshairSetting_, crosshairSetting_.expandPerFrameWhileAttacking);
    if (IControllerCamera* camera = ControllerCamera()) camera->Recoil(crosshairSetting_.recoil);
  } else {
    UpdateCrosshair(crosshairSetting_, -crosshairSetting_.shrinkPerFrame);
  }
}

}  // namespace Varkendel
