/*
 * Shows or hides HUD objects according to the current game state, which is polled in LateUpdate
 * rather than followed through events. The base activator collects its objects once and applies
 * Condition() to them; the derived classes answer from the selected entity, the owning character's
 * weapons or the windows open in GamePlayUi. The zoom activator also keeps a link to the weapon
 * controller, and the crosshair component uses the same polling to set a colour.
 */
#include "screens/hud/HudActivators.h"

#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/items/IWeaponAbilityController.h"
#include "definitions/items/IWeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/items/ZoomWeaponAbility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/damageable/DamageableEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "kinds/types/GameEntityTypes.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/IGameplayHudController.h"

namespace Varkendel {

using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;

namespace {
// Null when there is no controller or no selection. A dynamic_cast of null gives null, so callers
// that only cast the result need no check of their own.
BaseGameEntity* Selected() {
  IGameplayHudController* controller = IGameplayHudController::Instance();
  return controller ? controller->SelectedEntity() : nullptr;
}
}  // namespace

// Objects already assigned win. Otherwise the list takes the direct children of each child named
// "Objects", not those containers themselves.
void HudActivator::Awake() {
  if (!activateObjects.empty()) return;
  for (Engine::Transform* child : GetTransform().Children()) {
    if (child->GetGameObject().Name() != "Objects") continue;
    for (Engine::Transform* object : child->Children()) activateObjects.emplace_back(&object->GetGameObject());
  }
}

// With no objects to switch, Condition() is not evaluated at all.
void HudActivator::LateUpdate() {
  if (!activateObjects.empty()) SetObjectsActive(Condition());
}

void HudActivator::SetObjectsActive(bool show) {
  for (const Engine::Ref<Engine::GameObject>& object : activateObjects)
    if (Engine::GameObject* go = object.Get()) go->SetActive(show);
}

bool ActivateButtonActivator::Condition() const {
  BaseGameEntity* selected = Selected();
  if (!selected) return false;
  // A character counts only if it is a player character; one that is not can still pass through
  // the casts below.
  if (auto* character = dynamic_cast<BaseCharacterEntity*>(selected); character && character->AsPlayerCharacterEntity())
    return true;
  return dynamic_cast<VehicleEntity*>(selected) || dynamic_cast<NpcEntity*>(selected) ||
         dynamic_cast<BuildingEntity*>(selected);
}

bool PickUpButtonActivator::Condition() const { return dynamic_cast<BaseItemDropEntity*>(Selected()) != nullptr; }

namespace {
// Tests whether the weapon type uses ammo, not how much is loaded. An empty hand, a non-weapon
// item or a missing type gives false.
bool NeedsAmmo(const CharacterItemPtr& item) {
  const IWeaponItem* weapon = item ? item->GetWeaponItem() : nullptr;
  const WeaponType* type = weapon ? weapon->GetWeaponType() : nullptr;
  return type && type->requireAmmoType;
}
}  // namespace

bool ReloadButtonActivator::Condition() const {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* owning = controller ? controller->OwningCharacter() : nullptr;
  if (!owning) return false;
  const EquipWeaponsPtr weapons = owning->EquipWeapons();
  if (!weapons) return false;
  // One hand is enough: an ammo weapon in the left hand shows the button even when the right hand
  // is empty.
  return NeedsAmmo(weapons->rightHand) || NeedsAmmo(weapons->leftHand);
}

// Unlike the base version, this runs Condition() even with an empty object list, because `canZoom`
// must stay current too.
void ZoomButtonActivator::LateUpdate() {
  if (!Controller()) {
    controllerObject_.Reset();
    controller_ = nullptr;
    if (IOwningCharacterController* owning = IOwningCharacterController::Instance()) {
      auto* weapons = dynamic_cast<IWeaponAbilityController*>(owning);
      auto* object = dynamic_cast<Engine::Behaviour*>(owning);
      // Both fields refer to the same object through different types, so they are set together or
      // not at all. If either cast fails they stay empty and the lookup is repeated on the next
      // LateUpdate.
      if (weapons && object) {
        controllerObject_ = object;
        controller_ = weapons;
      }
    }
  }
  // Must follow the lookup above, since Condition() reads the controller through Controller().
  canZoom = Condition();
  SetObjectsActive(canZoom);
}

bool ZoomButtonActivator::Condition() const {
  IWeaponAbilityController* controller = Controller();
  return controller && dynamic_cast<ZoomWeaponAbility*>(controller->WeaponAbility()) != nullptr;
}

// This and the window activators below return false while there is no GamePlayUi instance, which
// hides their objects.
bool DismantleItemUIActivator::Condition() const {
  GamePlayUi* ui = GamePlayUi::Instance();
  return ui && ui->IsDismantleItemDialogVisible();
}
bool EnhanceSocketItemUIActivator::Condition() const {
  GamePlayUi* ui = GamePlayUi::Instance();
  return ui && ui->IsEnhanceSocketItemDialogVisible();
}
bool RefineItemUIActivator::Condition() const {
  GamePlayUi* ui = GamePlayUi::Instance();
  return ui && ui->IsRefineItemDialogVisible();
}
bool RepairItemUIActivator::Condition() const {
  GamePlayUi* ui = GamePlayUi::Instance();
  return ui && ui->IsRepairItemDialogVisible();
}
bool ShopUIActivator::Condition() const {
  GamePlayUi* ui = GamePlayUi::Instance();
  return ui && ui->IsShopDialogVisible();
}
bool StorageUIActivator::Condition() const {
  GamePlayUi* ui = GamePlayUi::Instance();
  return ui && ui->IsStorageDialogVisible();
}

void SetCrosshairColorWhileHitDamageable::Awake() {
  if (crosshairImages.empty())
    for (Engine::Image* image : GetGameObject().GetComponentsInChildren<Engine::Image>(true))
      crosshairImages.emplace_back(image);
}

// The colour is written on every pass, so losing the selection or selecting something not
// damageable restores `notHitColor` without a separate reset.
void SetCrosshairColorWhileHitDamageable::LateUpdate() {
  const bool hit = dynamic_cast<DamageableEntity*>(Selected()) != nullptr;
  for (const Engine::Ref<Engine::Image>& image : crosshairImages)
    if (Engine::Image* i = image.Get()) i->color = hit ? hitColor : notHitColor;
}

}  // namespace Varkendel
