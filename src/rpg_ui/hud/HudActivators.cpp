/*
 * Switches HUD objects on and off from the selected entity or from which GamePlayUi dialog is
 * open. HudActivator gathers its objects once in Awake, then asks the subclass's condition in each
 * LateUpdate and applies the one answer to all of them. The conditions here give false when the
 * controller or the UI is absent, so the objects are hidden then. The crosshair component works in
 * the same two steps but recolours images instead.
 */
#include "rpg_ui/hud/HudActivators.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "entities/damageable/DamageableEntity.h"
#include "entities/types/GameEntityTypes.h"
#include "rpg_ui/hud/GamePlayUi.h"
#include "rpg_ui/hud/IGameplayHudController.h"

namespace Varkendel {

using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;

namespace {
// Null both without a controller and without a selection, so callers need a single check.
BaseGameEntity* Selected() {
  IGameplayHudController* controller = IGameplayHudController::Instance();
  return controller ? controller->SelectedEntity() : nullptr;
}
}  // namespace

void HudActivator::Awake() {
  // Objects set beforehand win. Otherwise the children of a direct child named "Objects" are
  // taken, not that child itself.
  if (!activateObjects.empty()) return;
  for (Engine::Transform* child : GetTransform().Children()) {
    if (child->GetGameObject().Name() != "Objects") continue;
    for (Engine::Transform* object : child->Children()) activateObjects.emplace_back(&object->GetGameObject());
  }
}

void HudActivator::LateUpdate() {
  if (activateObjects.empty()) return;
  const bool show = Condition();
  for (const Engine::Ref<Engine::GameObject>& object : activateObjects)
    if (Engine::GameObject* go = object.Get()) go->SetActive(show);
}

bool ActivateButtonActivator::Condition() const {
  BaseGameEntity* selected = Selected();
  if (!selected) return false;
  // A character counts here only if it is a player's; another one goes on to the type tests below
  // instead of being refused at once.
  if (auto* character = dynamic_cast<BaseCharacterEntity*>(selected); character && character->AsPlayerCharacterEntity())
    return true;
  return dynamic_cast<VehicleEntity*>(selected) || dynamic_cast<NpcEntity*>(selected) ||
         dynamic_cast<BuildingEntity*>(selected);
}

// A dynamic_cast of null gives null, so having nothing selected needs no test of its own.
bool PickUpButtonActivator::Condition() const { return dynamic_cast<BaseItemDropEntity*>(Selected()) != nullptr; }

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

void SetCrosshairColorWhileHitDamageable::LateUpdate() {
  // Nothing selected also casts to null, so the images then get `notHitColor`, just as for an
  // entity that is not damageable.
  const bool hit = dynamic_cast<DamageableEntity*>(Selected()) != nullptr;
  for (const Engine::Ref<Engine::Image>& image : crosshairImages)
    if (Engine::Image* i = image.Get()) i->color = hit ? hitColor : notHitColor;
}

}  // namespace Varkendel
