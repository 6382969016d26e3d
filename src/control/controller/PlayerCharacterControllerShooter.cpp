/*
 * Supplies the shooter view's camera values and drives its crosshairs. The view mode picks between
 * first-person and third-person settings, and camera changes go straight to the camera if there is
 * one. Crosshair elements are fetched from the gameplay UI on first need and kept.
 * SetupEquipWeapons loads the crosshair setting of the held weapons, which the parameterless
 * UpdateCrosshair then uses to widen or narrow the crosshair, depending on whether an action is
 * under way.
 */
#include "control/controller/IControllerCamera.h"
#include "control/controller/PlayerCharacterController.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/items/IWeaponItem.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "entities/models/CharacterModelManager.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IGamePlayUi.h"

namespace Varkendel {

float PlayerCharacterController::CameraZoomDistance() const {
  return viewMode == ShooterControllerViewMode::Fps ? fpsZoomDistance : tpsZoomDistance;
}
// In first person the minimum, maximum and current distance are the same field, which leaves no
// range to zoom through.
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

// Crouching and crawling change the offset only in third person. Without a character the standing
// offset is used.
Engine::Vector3 PlayerCharacterController::CameraTargetOffset() const {
  if (viewMode == ShooterControllerViewMode::Fps) return fpsTargetOffset;
  const CharacterEntity* character = Character();
  const ExtraMovementState extra = character ? character->GetExtraMovementState() : ExtraMovementState::None;
  if (extra == ExtraMovementState::IsCrouching) return tpsTargetOffsetWhileCrouching;
  if (extra == ExtraMovementState::IsCrawling) return tpsTargetOffsetWhileCrawling;
  return tpsTargetOffset;
}

// Reads the live camera value, which may differ from the configured one during a zoom.
// GetCameraFov stands in when there is no camera.
float PlayerCharacterController::GetCurrentCameraFov() const {
  const IControllerCamera* camera = ControllerCamera();
  return camera ? camera->FieldOfView() : GetCameraFov();
}

// The value is not stored here: with no camera it is lost, and GetCurrentCameraFov goes on
// returning the fallback.
void PlayerCharacterController::SetCurrentCameraFov(float fov) {
  if (IControllerCamera* camera = ControllerCamera()) camera->SetFieldOfView(fov);
}

void PlayerCharacterController::SetRotationSpeedScale(float scale) {
  if (IControllerCamera* camera = ControllerCamera()) camera->SetRotationSpeedScale(scale);
}

// Without a character or model manager the request is dropped, not remembered for a later
// character.
void PlayerCharacterController::SetOwningCharacterIsHide(uint8_t setter, bool isHide) {
  CharacterEntity* character = Character();
  if (CharacterModelManager* models = character ? character->ModelManager() : nullptr)
    models->SetIsHide(setter, isHide);
}

// The lookup repeats while the held reference is empty, so a UI that appears later is still picked
// up. Callers must be ready for null.
Engine::RectTransform* PlayerCharacterController::CrosshairElement() {
  if (!crosshairRect)
    if (IGamePlayUi* ui = GamePlayUi()) crosshairRect = ui->CrosshairElement();
  return crosshairRect.Get();
}

Engine::Image* PlayerCharacterController::ZoomCrosshair() {
  if (!zoomCrosshairImage)
    if (IGamePlayUi* ui = GamePlayUi()) zoomCrosshairImage = ui->ZoomCrosshairImage();
  return zoomCrosshairImage.Get();
}

// The scope covers the view whole, keeping its picture's shape, and lets touches through to the
// controls beneath it.
void PlayerCharacterController::InitialZoomCrosshair() {
  Engine::Image* image = ZoomCrosshair();
  if (!image) return;
  image->preserveAspect = true;
  image->raycastTarget = false;
}

void PlayerCharacterController::SetZoomCrosshairSprite(const Engine::AssetReference& sprite) {
  if (Engine::Image* image = ZoomCrosshair()) image->sprite = sprite.key;
}

// Despite its name this only asks whether the scope is showing; SetShowZoomCrosshair changes it.
bool PlayerCharacterController::ShowZoomCrosshair() {
  Engine::Image* image = ZoomCrosshair();
  return image && image->GetGameObject().ActiveSelf();
}

void PlayerCharacterController::SetShowZoomCrosshair(bool show) {
  Engine::Image* image = ZoomCrosshair();
  // SetActive is called only on a real change, so this can be called repeatedly without switching
  // the object again.
  if (image && image->GetGameObject().ActiveSelf() != show) image->GetGameObject().SetActive(show);
}

void PlayerCharacterController::SetupEquipWeapons() {
  CharacterEntity* character = Character();
  if (!character) return;
  // The setting must be read before the crosshair update on the next line, which would otherwise
  // size it for the previous weapons.
  crosshairSetting_ = character->GetCrosshairSetting();
  UpdateCrosshair(crosshairSetting_, -crosshairSetting_.shrinkPerFrame);
  const EquipWeaponsPtr weapons = character->EquipWeapons();
  // An empty hand is represented by this blank item, so both references are valid and the weapon
  // ability gets two items even when the character is unarmed. It is static so that it outlives
  // the call.
  static const CharacterItem empty;
  const CharacterItem& right = weapons && weapons->rightHand ? *weapons->rightHand : empty;
  const CharacterItem& left = weapons && weapons->leftHand ? *weapons->leftHand : empty;
  rightHandWeapon_ = right.GetWeaponItem();
  leftHandWeapon_ = left.GetWeaponItem();
  weaponAbility_.SetupEquipWeapons(*this, right, left);
}

// A positive power widens the crosshair and a negative one narrows it, with the setting's spread
// limits passed along to bound it.
void PlayerCharacterController::UpdateCrosshair(const CrosshairSetting& setting, float power) {
  Engine::RectTransform* element = CrosshairElement();
  if (!element) return;
  // Placing a building shows the crosshair even if the weapon's setting or hideCrosshair_ would
  // hide it.
  crosshairShown_ = (!setting.hidden && !hideCrosshair_) || ConstructingBuildingEntity() != nullptr;
  Engine::GameObject& object = element->GetGameObject();
  if (object.ActiveSelf() != crosshairShown_) object.SetActive(crosshairShown_);
  const ControllerRules::CrosshairStep step =
      ControllerRules::Spread(element->SizeDelta(), power, setting.minSpread, setting.maxSpread);
  crosshairSize_ = step.current;
  element->SetSizeDelta(step.element);
}

// Steps are passed unscaled by time, so the number of calls per second sets how fast the crosshair
// spreads and settles. Recoil is likewise applied on each call during an action.
void PlayerCharacterController::UpdateCrosshair() {
  if (isDoingAction_) {
    UpdateCrosshair(crosshairSetting_, crosshairSetting_.expandPerFrameWhileAttacking);
    if (IControllerCamera* camera = ControllerCamera()) camera->Recoil(crosshairSetting_.recoil);
  } else {
    UpdateCrosshair(crosshairSetting_, -crosshairSetting_.shrinkPerFrame);
  }
}

}  // namespace Varkendel
